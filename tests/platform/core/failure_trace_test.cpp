// QUENKAR_TRACE=1 reports each failing call on stderr with its arguments and its GetLastError
// code; without it failures stay silent.
#include "platform/core/failure_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/call_trace.h"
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

// Every entry point is reported as called, whichever helper inside it failed: a bad handle, a
// missing item, a window without scroll bars.
TEST(FailureTrace, EveryEntryPointShowsItsArguments) {
  const auto bad = reinterpret_cast<HWND>(std::uintptr_t{0x1234});
  const struct {
    std::function<void()> call;
    std::string line;
  } cases[] = {
      {[&] { ::GetWindowRect(bad, nullptr); },
       "GetWindowRect(0x1234, NULL) failed: GetLastError 1400"},
      {[] { ::SelectObject(nullptr, nullptr); }, "SelectObject(NULL, NULL) failed: GetLastError 6"},
      {[] { ::GetWindowTextA(nullptr, nullptr, 5); },
       "GetWindowTextA(NULL, NULL, 5) failed: GetLastError 1400"},
      {[] {
         HMENU menu = ::CreatePopupMenu();
         ::CheckMenuItem(menu, 99, MF_BYCOMMAND);
         ::DestroyMenu(menu);
       },
       ", 99, 0) failed: GetLastError 1456"},
      {[] {
         HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                         nullptr, nullptr);
         ::GetScrollPos(window, SB_CTL);  // a static control is no scroll bar
         ::DestroyWindow(window);
       },
       ", 2) failed: GetLastError 1447"},
  };
  for (const auto& test : cases) {
    const std::string text = StderrOf("1", test.call);
    EXPECT_NE(text.find(test.line + "\n"), std::string::npos) << test.line << ": " << text;
    EXPECT_EQ(text.find(" failed", text.find(" failed") + 1), std::string::npos)
        << "one failure, one line: " << text;
  }
}

// A failure belongs to the innermost entry point still running: one that has returned no longer
// names it.
TEST(FailureTrace, TheInnermostRunningCallIsReported) {
  const std::string text = StderrOf("1", [] {
    // The parameters of an entry point: the note refers to them.
    const int number = 1;
    const char* word = "text";
    const POINT point{2, 3};
    const EntryCall outer("Outer", number, word);
    {
      const EntryCall inner("Inner", point);
      Fail(ERROR_INVALID_PARAMETER, 0);
    }
    Fail(ERROR_NOT_ENOUGH_MEMORY, 0);
  });
  EXPECT_EQ(text,
            "quenkar: Inner({2, 3}) failed: GetLastError 87\n"
            "quenkar: Outer(1, \"text\") failed: GetLastError 8\n");
}

TEST(FailureTrace, SilentUnlessSetToOne) {
  for (const char* value : {"", "0", "yes"}) {
    EXPECT_EQ(StderrOf(value, [] { EXPECT_FALSE(::DestroyWindow(nullptr)); }), "") << value;
  }
}

}  // namespace
}  // namespace quenkar::layer
