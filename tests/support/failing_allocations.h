// Makes every allocation of this test program fail while a scope lasts, to show what code does
// when storage cannot be had; or only those of at least `fromBytes`, as when memory is short.
#pragma once

#include <cstddef>

namespace quenkar {

class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t fromBytes = 0);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace quenkar
