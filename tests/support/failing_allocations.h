// Makes every allocation of this test program fail while a scope lasts, to show what code does
// when storage cannot be had; or only those of at least `fromBytes`, as when memory is short; or
// every one after the first `count`, to find each place a call can run out.
#pragma once

#include <cstddef>

namespace quenkar {

struct AllocationsAllowed {
  std::size_t count;
};

class FailingAllocations {
 public:
  explicit FailingAllocations(std::size_t fromBytes = 0);
  explicit FailingAllocations(AllocationsAllowed allowed);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace quenkar
