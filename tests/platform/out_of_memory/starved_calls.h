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

namespace quenkar::test_support {

struct StarvedCall {
  const char* name;
  std::function<bool()> failed;  // makes the call; true when it returned its failure value
  // Afterwards, told whether the call failed: a failed call left what it found, a made one did
  // all of its work.
  std::function<bool(bool failed)> kept = {};
};

// The row's call for a function without a failure value: it only has to come back.
template <class Call>
std::function<bool()> Returns(Call call) {
  return [call] {
    call();
    return false;
  };
}

// A window of a class answered by DefWindowProcA, made while memory is plentiful.
inline HWND PlainWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND parent = nullptr,
                        DWORD exStyle = 0, const char* text = "") {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = "Plain";
  WNDCLASSEXA known{};
  if (!GetClassInfoExA(nullptr, "Plain", &known)) RegisterClassExA(&windowClass);
  return CreateWindowExA(exStyle, "Plain", text, style, 10, 10, 300, 200, parent,
                         parent ? HMENU(7) : nullptr, nullptr, nullptr);
}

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

// Makes each call again and again, one more allocation allowed each time, until it succeeds: every
// place where it can run out is reached, and at each the call must fail as above and keep what
// it found (`kept` is required here).
inline void ExpectEachShortageOnTheWayKeepsWhatWasThere(std::initializer_list<StarvedCall> calls) {
  constexpr std::size_t kEnough = 100000;  // more allocations than any call here makes
  for (const StarvedCall& call : calls) {
    for (std::size_t allowed = 0; allowed < kEnough; ++allowed) {
      bool threw = false;
      bool failed = false;
      DWORD error = 0;
      SetLastError(0);
      {
        const FailingAllocations limited(AllocationsAllowed{allowed});
        try {
          failed = call.failed();
          error = GetLastError();
        } catch (...) {
          threw = true;
        }
      }
      const bool kept = call.kept(failed);
      EXPECT_FALSE(threw) << call.name << " let an exception out after " << allowed;
      if (failed) {
        EXPECT_EQ(error, DWORD(ERROR_NOT_ENOUGH_MEMORY)) << call.name << " after " << allowed;
      }
      EXPECT_TRUE(kept) << call.name << " lost what it held after " << allowed;
      if (threw || !failed || !kept || error != ERROR_NOT_ENOUGH_MEMORY) break;
    }
  }
}

}  // namespace quenkar::test_support
