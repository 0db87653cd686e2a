// Win32 calls made while no allocation at all can succeed. Each call either does without memory
// and succeeds, or fails with its failure value and ERROR_NOT_ENOUGH_MEMORY; none lets an
// exception out, and what was there before the call is still there after it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/win32.h"
#include "tests/support/failing_allocations.h"

namespace quenkar {

struct StarvedCall {
  const char* name;
  std::function<bool()> failed;  // makes the call; true when it returned its failure value
  // Afterwards, told whether the call failed: a failed call left what it found, a made one did
  // all of its work.
  std::function<bool(bool failed)> kept = {};
};

// Runs each call with every allocation refused, in order; the checks, which allocate, come after.
inline void ExpectEachSurvivesStarvation(std::initializer_list<StarvedCall> calls) {
  struct Outcome {
    bool threw = false;
    bool failed = false;
    DWORD error = 0;
    bool kept = true;
  };
  std::vector<Outcome> outcomes(calls.size());
  auto outcome = outcomes.begin();
  for (const StarvedCall& call : calls) {
    SetLastError(0);
    {
      const FailingAllocations starved;
      try {
        outcome->failed = call.failed();
        outcome->error = GetLastError();
      } catch (...) {
        outcome->threw = true;
      }
    }
    if (call.kept) outcome->kept = call.kept(outcome->failed);
    ++outcome;
  }
  outcome = outcomes.begin();
  for (const StarvedCall& call : calls) {
    EXPECT_FALSE(outcome->threw) << call.name << " let an exception out";
    if (outcome->failed) {
      EXPECT_EQ(outcome->error, DWORD(ERROR_NOT_ENOUGH_MEMORY)) << call.name;
    }
    EXPECT_TRUE(outcome->kept) << call.name << " lost what it held";
    ++outcome;
  }
}

}  // namespace quenkar
