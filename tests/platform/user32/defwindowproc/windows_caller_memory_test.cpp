// Messages whose lParam is an address: a small integer there (no address Windows ever maps)
// fails the message instead of being read or written as memory.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using CallerMemoryTest = WindowTest;

struct IntegerLParamCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LRESULT result;
};

TEST_F(CallerMemoryTest, IntegerLParamsAreNeitherReadNorWritten) {
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW, nullptr, {10, 20, 310, 220}, 0, "kept");
  ASSERT_NE(hwnd, nullptr);
  // WM_GETTEXT claims room for 16 characters, so its 0 can't be put down to an empty buffer.
  // WM_NCCALCSIZE appears twice because wParam decides whether lParam points to a RECT or to the
  // larger NCCALCSIZE_PARAMS.
  const IntegerLParamCase cases[] = {
      {"WM_SETTEXT", WM_SETTEXT, 0, FALSE},
      {"WM_GETTEXT", WM_GETTEXT, 16, 0},
      {"WM_NCCALCSIZE", WM_NCCALCSIZE, FALSE, 0},
      {"WM_NCCALCSIZE full", WM_NCCALCSIZE, TRUE, 0},
      {"WM_WINDOWPOSCHANGING", WM_WINDOWPOSCHANGING, 0, 0},
  };
  for (const IntegerLParamCase& c : cases) {
    // 0xFFFF is the last value below 64 KiB, the upper end of the range treated as integers.
    for (LPARAM lParam : {LPARAM{1}, LPARAM{0x1234}, LPARAM{0xFFFF}})
      EXPECT_EQ(DefWindowProcA(hwnd, c.message, c.wParam, lParam), c.result)
          << c.name << " " << lParam;
  }
  char text[16] = {};
  // The refused WM_SETTEXT calls must have left the title as it was created.
  EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof text), 4);
  EXPECT_STREQ(text, "kept");
}

TEST_F(CallerMemoryTest, NullTextStillClearsAndAnAddressAboveTheFirst64KiBIsText) {
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW, nullptr, {10, 20, 310, 220}, 0, "kept");
  // Null is the exception among the low values: it succeeds and empties the text.
  EXPECT_EQ(DefWindowProcA(hwnd, WM_SETTEXT, 0, 0), TRUE);
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 0);
  EXPECT_TRUE(SetWindowTextA(hwnd, "new"));
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 3);
  // MAKEINTRESOURCEA(7) is a pointer whose value is 7, so the call fails and "new" keeps its
  // length of 3.
  EXPECT_FALSE(SetWindowTextA(hwnd, MAKEINTRESOURCEA(7)));
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 3);
}

}  // namespace
}  // namespace quenkar::test_support
