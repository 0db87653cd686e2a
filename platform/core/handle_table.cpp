#include "platform/core/handle_table.h"

#include <algorithm>

namespace quenkar::layer {

namespace {
constexpr std::uint32_t kIndexMask = HandleTable::kMaxSlots - 1;
}

std::uint32_t HandleTable::Add(HandleKind kind, std::unique_ptr<HandleObject> object) {
  std::uint32_t index;
  if (freeHead_ != kNone) {
    index = freeHead_;
    freeHead_ = slots_[index].nextFree;
    if (freeHead_ == kNone) freeTail_ = kNone;
    if (index >= slots_.size() / 2) --freeInUpperHalf_;
  } else {
    if (slots_.size() >= kMaxSlots) return 0;
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back().generation = freshGeneration_;
  }
  Slot& slot = slots_[index];
  slot.object = std::move(object);
  slot.kind = kind;
  slot.nextFree = kNone;
  ++live_;
  ++liveByKind_[std::size_t(kind)];
  return (slot.generation << kIndexBits) | index;
}

std::unique_ptr<HandleObject> HandleTable::Remove(std::uint32_t value) {
  if (!SlotOf(value)) return nullptr;
  const std::uint32_t index = value & kIndexMask;
  Slot& slot = slots_[index];
  std::unique_ptr<HandleObject> object = std::move(slot.object);
  --liveByKind_[std::size_t(slot.kind)];
  slot.kind = HandleKind::Free;
  // Generations run 1 .. kGenerationLimit-1 so that no value is 0 or reaches 0x80000000.
  slot.generation = slot.generation + 1 == kGenerationLimit ? 1 : slot.generation + 1;
  if (freeTail_ == kNone) {
    freeHead_ = index;
  } else {
    slots_[freeTail_].nextFree = index;
  }
  freeTail_ = index;
  --live_;
  if (index >= slots_.size() / 2) ++freeInUpperHalf_;
  TrimWhileUpperHalfFree();
  return object;
}

// Halves the table while its upper half is all free, so a burst of handles gives its memory
// back. Each halving costs what the slots it drops cost to make.
void HandleTable::TrimWhileUpperHalfFree() {
  const std::size_t size = slots_.size();
  std::size_t keep = size;
  while (keep > kMinTrimSlots && freeInUpperHalf_ == keep - keep / 2) {
    keep /= 2;
    freeInUpperHalf_ = 0;
    for (std::size_t i = keep / 2; i < keep; ++i) {
      if (slots_[i].kind == HandleKind::Free) ++freeInUpperHalf_;
    }
  }
  if (keep == size) return;
  for (std::size_t i = keep; i < size; ++i) {
    freshGeneration_ = std::max(freshGeneration_, slots_[i].generation);
  }
  // The free list keeps its order without the dropped slots.
  std::uint32_t head = kNone, tail = kNone;
  for (std::uint32_t i = freeHead_; i != kNone;) {
    const std::uint32_t next = slots_[i].nextFree;
    if (i < keep) {
      slots_[i].nextFree = kNone;
      (tail == kNone ? head : slots_[tail].nextFree) = i;
      tail = i;
    }
    i = next;
  }
  freeHead_ = head;
  freeTail_ = tail;
  slots_.resize(keep);
  slots_.shrink_to_fit();
}

}  // namespace quenkar::layer
