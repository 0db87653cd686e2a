// The classic scrolling text program, run headless: scroll bar requests move the lines by
// ScrollWindow and repaint the uncovered band; the coloured band of line 10 shows where the
// lines went.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kBand = RGB(255, 200, 0);

struct Seen {
  int cxChar = 0, cyChar = 0;
  COLORREF atStart = CLR_INVALID, oldPlace = CLR_INVALID, newPlace = CLR_INVALID;
  COLORREF leftEdgeBefore = CLR_INVALID, leftEdgeAfter = CLR_INVALID;
  int lineDown = -1, pageDown = -1, page = 0, right = -1;
  bool paintedAfterScroll = false;
  int keyDown = -1;
  std::string title;
};

void Drive(HWND hwnd, Seen& seen) {
  HDC dc = GetDC(hwnd);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  ReleaseDC(hwnd, dc);
  const int cx = seen.cxChar = tm.tmAveCharWidth;
  const int cy = seen.cyChar = tm.tmHeight + tm.tmExternalLeading;
  const auto band = [&](int x, int line) { return testing::ClientPixel(hwnd, x, line * cy); };
  seen.atStart = band(3 * cx, 10);
  seen.leftEdgeBefore = band(0, 10);

  testing::StartJournal();
  for (int i = 0; i < 3; ++i) SendMessageA(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  seen.lineDown = GetScrollPos(hwnd, SB_VERT);
  for (const Delivered& m : DeliveredMessages())
    seen.paintedAfterScroll |= m.hwnd == hwnd && m.message == WM_PAINT;
  seen.newPlace = band(3 * cx, 7);
  seen.oldPlace = band(3 * cx, 10);

  SCROLLINFO si{sizeof si, SIF_PAGE, 0, 0, 0, 0, 0};
  GetScrollInfo(hwnd, SB_VERT, &si);
  seen.page = int(si.nPage);
  SendMessageA(hwnd, WM_VSCROLL, SB_TOP, 0);
  SendMessageA(hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
  SendMessageA(hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
  UpdateWindow(hwnd);
  seen.right = GetScrollPos(hwnd, SB_HORZ);
  seen.leftEdgeAfter = band(0, 10);
  SendMessageA(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  seen.pageDown = GetScrollPos(hwnd, SB_VERT);
  // Page Down as the keyboard sends it: scan code 0x51 with the extended flag.
  SendMessageA(hwnd, WM_KEYDOWN, VK_NEXT, 1 | (0x51 << 16) | (1 << 24));
  seen.keyDown = GetScrollPos(hwnd, SB_VERT);
  char title[32] = {};
  GetWindowTextA(hwnd, title, sizeof title);
  seen.title = title;
  testing::StopJournal();
}

TEST(ClassicScrollText, ScrollBarsMoveTheLinesAndRepaintWhatIsUncovered) {
  testing::ResetLayer();
  Seen seen;
  HWND window = nullptr;
  testing::SetIdleHook([&] {
    if (window) return;
    window = GetActiveWindow();
    Drive(window, seen);
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW);
  testing::SetIdleHook(nullptr);

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(seen.atStart, kBand);
  EXPECT_EQ(seen.lineDown, 3);
  EXPECT_TRUE(seen.paintedAfterScroll);
  EXPECT_EQ(seen.newPlace, kBand);  // line 10 is now the eighth line
  EXPECT_NE(seen.oldPlace, kBand);
  EXPECT_GT(seen.page, 5);
  EXPECT_EQ(seen.pageDown, seen.page);
  EXPECT_EQ(seen.keyDown, 2 * seen.page);
  EXPECT_EQ(seen.title, "Page Down");  // GetKeyNameText of the key's lParam
  EXPECT_EQ(seen.right, 2);
  EXPECT_NE(seen.leftEdgeBefore, kBand);  // the text starts one character in
  EXPECT_EQ(seen.leftEdgeAfter, kBand);   // two characters left, the band reaches the edge
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace quenkar::test_support
