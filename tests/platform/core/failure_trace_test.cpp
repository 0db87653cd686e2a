// QUENKAR_TRACE=1 reports each failing call on stderr with its GetLastError code, and with its
// arguments where the call is traced; without it failures stay silent.
#include "platform/core/failure_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/process.h"
#include "platform/win32.h"

namespace quenkar::layer {
namespace {

// Runs `call` in a fresh process with QUENKAR_TRACE set to `value`; returns what it wrote.
template <class Call>
std::string StderrOf(const char* value, Call call) {
  ::setenv("QUENKAR_TRACE", value, 1);
  ResetProcess();
  ::testing::internal::CaptureStderr();
  call();
  std::string text = ::testing::internal::GetCapturedStderr();
  ::unsetenv("QUENKAR_TRACE");
  ResetProcess();
  return text;
}

TEST(FailureTrace, ReportsTheFailingCallItsArgumentsAndTheError) {
  const std::string traced = StderrOf("1", [] {
    HMENU menu = ::CreateMenu();
    EXPECT_FALSE(::InsertMenuItemA(menu, 0, TRUE, nullptr));
    ::DestroyMenu(menu);
  });
  EXPECT_NE(traced.find("quenkar: InsertMenuItemA(0x"), std::string::npos) << traced;
  EXPECT_NE(traced.find(", 0, 1, NULL) failed: GetLastError 87\n"), std::string::npos) << traced;

  const std::string untraced = StderrOf("1", [] { EXPECT_FALSE(::DestroyWindow(nullptr)); });
  EXPECT_NE(untraced.find("failed: GetLastError 1400\n"), std::string::npos) << untraced;
}

TEST(FailureTrace, SilentUnlessSetToOne) {
  for (const char* value : {"", "0", "yes"}) {
    EXPECT_EQ(StderrOf(value, [] { EXPECT_FALSE(::DestroyWindow(nullptr)); }), "") << value;
  }
}

}  // namespace
}  // namespace quenkar::layer
