// The default non-client layout of child windows: their size limits and the scroll bars that fit.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using NonClientLayoutTest = WindowTest;

TEST_F(NonClientLayoutTest, ChildLimitsComeFromItsFrameAndItsParent) {
  const HWND parent = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 300, 200});
  const HWND child = CreateTestWindow(WS_CHILD | WS_THICKFRAME, parent, {0, 0, 50, 50});
  MINMAXINFO info{};
  // Returning nullopt leaves the message to its usual handling, so the handler only takes a copy
  // of the limits and does not change them.
  Handle([&](HWND h, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (h == child && message == WM_GETMINMAXINFO) info = *reinterpret_cast<MINMAXINFO*>(lParam);
    return std::nullopt;
  });
  const int frameX = GetSystemMetrics(SM_CXFRAME), frameY = GetSystemMetrics(SM_CYFRAME);
  // A size of 1 x 1 is below the minimum, so the child ends up as its two frames with no client
  // area between them.
  ASSERT_TRUE(SetWindowPos(child, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER));
  EXPECT_EQ(info.ptMinTrackSize.x, 2 * frameX);
  EXPECT_EQ(info.ptMinTrackSize.y, 2 * frameY);
  // The parent is a plain popup of 300 x 200 without borders. The largest child adds its own frame
  // on both sides, so that its client area can just cover the parent.
  EXPECT_EQ(info.ptMaxTrackSize.x, 300 + 2 * frameX);
  EXPECT_EQ(info.ptMaxTrackSize.y, 200 + 2 * frameY);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.right - r.left, 2 * frameX);
  EXPECT_EQ(r.bottom - r.top, 2 * frameY);

  // The same limits now cut 5000 x 5000 down to the maximum.
  SetWindowPos(child, nullptr, 0, 0, 5000, 5000, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(child, &r);
  EXPECT_EQ(r.right - r.left, 300 + 2 * frameX);
  EXPECT_EQ(r.bottom - r.top, 200 + 2 * frameY);
}

// One child size, and which of its two scroll bars should still take space from the client area.
struct ScrollFitCase {
  const char* name;
  int width, height;
  bool vertical, horizontal;  // whether each bar keeps its room
};

TEST_F(NonClientLayoutTest, ScrollBarsThatDoNotFitTakeNoRoom) {
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  // The small sizes are one pixel short of a bar's thickness, so they test the exact limit. Each
  // bar is judged by its own direction alone: a child too narrow for the vertical bar still gives
  // up height to the horizontal one.
  const ScrollFitCase cases[] = {
      {"room for both", 100, 100, true, true},
      {"too narrow for the vertical bar", cx - 1, 100, false, true},
      {"too low for the horizontal bar", 100, cy - 1, true, false},
      {"room for neither", cx - 1, cy - 1, false, false},
  };
  const HWND parent = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 300, 300});
  for (const ScrollFitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND child =
        CreateTestWindow(WS_CHILD | WS_VSCROLL | WS_HSCROLL, parent, {0, 0, c.width, c.height});
    RECT client;
    GetClientRect(child, &client);
    // A bar without room takes nothing, so the client area keeps the full width or height of the
    // child.
    EXPECT_EQ(client.right, c.width - (c.vertical ? cx : 0));
    EXPECT_EQ(client.bottom, c.height - (c.horizontal ? cy : 0));
    DestroyWindow(child);
  }
}

}  // namespace
}  // namespace quenkar::test_support
