// Scroll bars: the state calls, a window's own bars in its frame, and what pressing and dragging
// a bar tells its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar {
namespace {

using testing::MouseButton;

std::vector<std::string> scrolls;
HBRUSH trackBrush = nullptr;
int colorRequests = 0;

LRESULT CALLBACK Owner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL:
      scrolls.push_back(std::string(message == WM_VSCROLL ? "v " : "h ") +
                        std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)) +
                        (lParam ? " ctl" : ""));
      return 0;
    case WM_CTLCOLORSCROLLBAR:
      ++colorRequests;
      return reinterpret_cast<LRESULT>(trackBrush);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scrolls.clear();
    colorRequests = 0;
    trackBrush = nullptr;
    ASSERT_NE(
        test_support::RegisterTestClass({.name = "ScrollOwner",
                                         .procedure = Owner,
                                         .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)}),
        0);
    owner_ = CreateWindowExA(0, "ScrollOwner", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300,
                             300, nullptr, nullptr, nullptr, nullptr);
    // 0 to 100 with a page of 10 on a bar 200 pixels long: a 16-pixel arrow at each end.
    bar_ = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 200,
                           owner_, nullptr, nullptr, nullptr);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 100, 10, 0, 0};
    SetScrollInfo(bar_, SB_CTL, &info, TRUE);
    Pump();
  }

  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  POINT OnBar(int x, int y) const {
    POINT point{x, y};
    ClientToScreen(bar_, &point);
    return point;
  }

  HWND owner_ = nullptr;
  HWND bar_ = nullptr;
};

TEST_F(ScrollBarTest, StateIsKeptInRange) {
  struct Case {
    SCROLLINFO set;
    int min, max;
    UINT page;
    int pos;
  };
  const Case cases[] = {
      {{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 50, 0}, 0, 100, 10, 50},
      {{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 95, 0}, 0, 100, 10, 91},  // the page fits
      {{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, -5, 0}, 0, 100, 10, 0},
      {{sizeof(SCROLLINFO), SIF_PAGE, 0, 0, 500, 0, 0}, 0, 100, 101, 0},
      // A range of one position: the page shrinks to it.
      {{sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 20, 10, 0, 30, 0}, 20, 20, 1, 20},
  };
  for (const Case& c : cases) {
    SCROLLINFO reset{sizeof reset, SIF_ALL, 0, 100, 10, 0, 0};
    SetScrollInfo(bar_, SB_CTL, &reset, FALSE);
    SetScrollInfo(bar_, SB_CTL, &c.set, FALSE);
    SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(bar_, SB_CTL, &got));
    EXPECT_EQ(got.nMin, c.min);
    EXPECT_EQ(got.nMax, c.max);
    EXPECT_EQ(got.nPage, c.page);
    EXPECT_EQ(got.nPos, c.pos);
  }
  EXPECT_EQ(SetScrollPos(bar_, SB_CTL, 40, FALSE), 20);
  EXPECT_EQ(SendMessageA(bar_, SBM_GETPOS, 0, 0), 20);
  int min = -1, max = -1;
  EXPECT_TRUE(SetScrollRange(bar_, SB_CTL, 5, 60, FALSE));
  EXPECT_TRUE(GetScrollRange(bar_, SB_CTL, &min, &max));
  EXPECT_EQ(min, 5);
  EXPECT_EQ(max, 60);
  // SB_CTL names a control only; other bar names are refused.
  SetLastError(0);
  EXPECT_FALSE(GetScrollRange(owner_, SB_CTL, &min, &max));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SCROLLBARS));
  EXPECT_EQ(GetScrollPos(bar_, 7), 0);
}

TEST_F(ScrollBarTest, WindowBarsComeAndGoWithTheirRange) {
  RECT before{}, after{};
  GetClientRect(owner_, &before);
  EXPECT_TRUE(SetScrollRange(owner_, SB_VERT, 0, 50, TRUE));
  EXPECT_TRUE(GetWindowLongA(owner_, GWL_STYLE) & WS_VSCROLL);
  GetClientRect(owner_, &after);
  EXPECT_EQ(after.right, before.right - GetSystemMetrics(SM_CXVSCROLL));
  SetScrollRange(owner_, SB_VERT, 0, 0, TRUE);  // nothing to scroll: the bar goes
  EXPECT_FALSE(GetWindowLongA(owner_, GWL_STYLE) & WS_VSCROLL);
  // Kept, greyed, when asked.
  SCROLLINFO kept{sizeof kept, SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
  SetScrollInfo(owner_, SB_HORZ, &kept, TRUE);
  EXPECT_TRUE(GetWindowLongA(owner_, GWL_STYLE) & WS_HSCROLL);
  EXPECT_TRUE(ShowScrollBar(owner_, SB_BOTH, TRUE));
  EXPECT_EQ(GetWindowLongA(owner_, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
  EXPECT_TRUE(ShowScrollBar(owner_, SB_HORZ, FALSE));
  EXPECT_EQ(GetWindowLongA(owner_, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_VSCROLL);
  EXPECT_TRUE(EnableScrollBar(owner_, SB_VERT, ESB_DISABLE_BOTH));
  EXPECT_FALSE(EnableScrollBar(owner_, SB_VERT, ESB_DISABLE_BOTH));  // already so
}

TEST_F(ScrollBarTest, PressesAndDragsTellTheOwner) {
  struct Case {
    const char* name;
    std::vector<POINT> path;  // press at the first point, move through the rest, release
    std::vector<std::string> heard;
  };
  // The thumb: 168 track pixels, a page of 10 in 101 gives 16 pixels at the track's top.
  const Case cases[] = {
      {"down arrow", {{8, 195}}, {"v 1 0 ctl", "v 8 0 ctl"}},
      {"up arrow", {{8, 3}}, {"v 0 0 ctl", "v 8 0 ctl"}},
      {"page below the thumb", {{8, 120}}, {"v 3 0 ctl", "v 8 0 ctl"}},
      // Taken 4 pixels into the thumb and dropped 80 pixels down the track's 152 of room.
      {"thumb dragged down", {{8, 20}, {8, 100}}, {"v 5 48 ctl", "v 4 48 ctl", "v 8 0 ctl"}},
      {"thumb dragged past the end",
       {{8, 20}, {8, 400}},
       {"v 5 91 ctl", "v 4 91 ctl", "v 8 0 ctl"}},
  };
  for (const Case& c : cases) {
    SetScrollPos(bar_, SB_CTL, 0, TRUE);
    scrolls.clear();
    testing::PressMouse(MouseButton::Left, OnBar(c.path.front().x, c.path.front().y));
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      testing::MoveMouse(OnBar(c.path[i].x, c.path[i].y));
    }
    testing::ReleaseMouse(MouseButton::Left, OnBar(c.path.back().x, c.path.back().y));
    Pump();
    EXPECT_EQ(scrolls, c.heard) << c.name;
  }
}

// Held on an arrow, the request repeats by timer: first after 400 ms, then every 50 ms, and only
// while the pointer stays on the arrow. Each time the tracking waits, the test's idle step moves
// the clock on (and the pointer, or lets the button go).
TEST_F(ScrollBarTest, HeldArrowRepeatsAfterTheFirstDelay) {
  struct Step {
    DWORD advance;
    POINT move;  // {-1, -1}: none; {-2, -2}: release
  };
  const POINT arrow{8, 195}, track{8, 120}, none{-1, -1}, release{-2, -2};
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> heard;
  };
  const std::string down = "v 1 0 ctl", end = "v 8 0 ctl";
  const Case cases[] = {
      {"held on the arrow",
       {{399, {8, 196}}, {1, none}, {49, {8, 197}}, {1, none}, {0, release}},
       {down, down, down, end}},
      {"moved off the arrow", {{399, track}, {1, none}, {50, none}, {0, release}}, {down, end}},
  };
  for (const Case& c : cases) {
    scrolls.clear();
    std::size_t next = 0;
    testing::SetIdleHook([&] {
      if (next >= c.steps.size()) return;
      const Step& step = c.steps[next++];
      testing::AdvanceClock(step.advance);
      if (step.move.x == release.x) {
        testing::ReleaseMouse(MouseButton::Left, OnBar(arrow.x, arrow.y));
      } else if (step.move.x != none.x) {
        testing::MoveMouse(OnBar(step.move.x, step.move.y));
      }
    });
    testing::PressMouse(MouseButton::Left, OnBar(arrow.x, arrow.y));
    Pump();
    testing::SetIdleHook({});
    EXPECT_EQ(scrolls, c.heard) << c.name;
  }
}

TEST_F(ScrollBarTest, WindowBarPressTellsTheWindow) {
  SetScrollRange(owner_, SB_VERT, 0, 100, TRUE);
  RECT client{};
  GetClientRect(owner_, &client);
  POINT below{client.right + 8, client.bottom - 4};  // on the down arrow
  ClientToScreen(owner_, &below);
  scrolls.clear();
  testing::ClickMouse(MouseButton::Left, below);
  Pump();
  EXPECT_EQ(scrolls, (std::vector<std::string>{"v 1 0", "v 8 0"}));
}

// The owner's brush, or without one the classic checkerboard of highlight and face.
TEST_F(ScrollBarTest, TrackIsPaintedWithTheOwnersBrush) {
  struct Case {
    const char* name;
    COLORREF brush;  // CLR_INVALID: the owner answers no brush
    COLORREF even, odd;
  };
  const Case cases[] = {
      {"owner's brush", RGB(0, 128, 0), RGB(0, 128, 0), RGB(0, 128, 0)},
      {"no brush", CLR_INVALID, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DFACE)},
  };
  for (const Case& c : cases) {
    trackBrush = c.brush == CLR_INVALID ? nullptr : CreateSolidBrush(c.brush);
    colorRequests = 0;
    InvalidateRect(bar_, nullptr, TRUE);
    Pump();
    EXPECT_GT(colorRequests, 0) << c.name;
    POINT point{8, 150};
    MapWindowPoints(bar_, owner_, &point, 1);
    const COLORREF here = testing::ClientPixel(owner_, point.x, point.y);
    const COLORREF next = testing::ClientPixel(owner_, point.x + 1, point.y);
    EXPECT_EQ((point.x + point.y) % 2 ? next : here, c.even) << c.name;
    EXPECT_EQ((point.x + point.y) % 2 ? here : next, c.odd) << c.name;
    if (trackBrush) DeleteObject(trackBrush);
    trackBrush = nullptr;
  }
}

}  // namespace
}  // namespace quenkar
