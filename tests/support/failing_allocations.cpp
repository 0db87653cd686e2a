// The program's allocation functions, replaced so that they can be made to fail. Every form of new
// and delete that the runtime would otherwise pair with its own is replaced, so that memory from
// one family is never released by the other.
#include "tests/support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace quenkar {
namespace {

constexpr std::size_t kNever = ~std::size_t{0};
std::size_t failingFrom = kNever;   // allocations of this many bytes or more fail
std::size_t stillAllowed = kNever;  // allocations that succeed before every later one fails

bool Refused(std::size_t size) {
  if (size >= failingFrom) return true;
  if (stillAllowed == kNever) return false;
  if (stillAllowed == 0) return true;
  --stillAllowed;
  return false;
}

}  // namespace

FailingAllocations::FailingAllocations(std::size_t fromBytes) {
  failingFrom = fromBytes;
}

FailingAllocations::FailingAllocations(AllocationsAllowed allowed) {
  stillAllowed = allowed.count;
}

FailingAllocations::~FailingAllocations() {
  failingFrom = kNever;
  stillAllowed = kNever;
}

}  // namespace quenkar

void* operator new(std::size_t size) {
  if (quenkar::Refused(size)) throw std::bad_alloc();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
