// Makes every allocation of this test program fail while a scope lasts, to show what code does
// when storage cannot be had.
#pragma once

namespace quenkar {

class FailingAllocations {
 public:
  FailingAllocations();
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace quenkar
