// Minimised windows: their size kept, their places in rows from the bottom-left corner, and
// ArrangeIconicWindows.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using IconicTest = WindowTest;

// GetWindowRect answers in screen coordinates, so both corners are mapped into the parent's client
// area; the RECT is passed as an array of two POINTs, left-top then right-bottom.
RECT RectIn(HWND parent, HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The window starts at {10, 20, 310, 220}. While it is minimised the call asks for 500 by 400: the
// position is taken, but the size read back is still that of SM_CXMINIMIZED and SM_CYMINIMIZED.
TEST_F(IconicTest, MinimisedWindowMovesButKeepsItsSize) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(hwnd, SW_MINIMIZE);
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 10, 20, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE));
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r, (RECT{10, 20, 10 + GetSystemMetrics(SM_CXMINIMIZED),
                     20 + GetSystemMetrics(SM_CYMINIMIZED)}));
  ShowWindow(hwnd, SW_RESTORE);
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r, (RECT{10, 20, 310, 220}));  // the normal rectangle was not touched
}

TEST_F(IconicTest, MinimisedChildrenFillRowsFromTheBottomLeft) {
  const int dx = GetSystemMetrics(SM_CXMINSPACING), dy = GetSystemMetrics(SM_CYMINSPACING);
  const int cx = GetSystemMetrics(SM_CXMINIMIZED), cy = GetSystemMetrics(SM_CYMINIMIZED);
  // A popup without a border has a client area equal to its window, here 2 * dx + 10 wide. Two
  // slots fit in a row, so the third child must wrap to the row above, at 300 - 2 * dy.
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 2 * dx + 10, 300});
  std::vector<HWND> children;
  for (int i = 0; i < 3; ++i)
    children.push_back(CreateTestWindow(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, parent));
  for (HWND child : children) ShowWindow(child, SW_MINIMIZE);
  const RECT expected[] = {{0, 300 - dy, cx, 300 - dy + cy},
                           {dx, 300 - dy, dx + cx, 300 - dy + cy},
                           {0, 300 - 2 * dy, cx, 300 - 2 * dy + cy}};
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RectIn(parent, children[i]), expected[i]);
  }

  // A slot given up is the next one taken.
  ShowWindow(children[0], SW_RESTORE);
  // children[1] and children[2] still hold their slots, so the newcomer must get the corner rather
  // than a fourth place after them.
  const HWND late = CreateTestWindow(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, parent);
  ShowWindow(late, SW_MINIMIZE);
  EXPECT_EQ(RectIn(parent, late), expected[0]);
}

TEST_F(IconicTest, OwnedWindowGoesToTheBottomLeftOfTheWorkArea) {
  const HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND owned = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, owner);
  const HWND alone = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(owned, SW_MINIMIZE);
  ShowWindow(alone, SW_MINIMIZE);
  RECT work;
  // The work area is asked for rather than written out, which keeps the expected corner right for
  // whatever screen the layer reports.
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT r;
  GetWindowRect(owned, &r);
  EXPECT_EQ(r.left, work.left);
  EXPECT_EQ(r.top, work.bottom - GetSystemMetrics(SM_CYMINSPACING));
  GetWindowRect(alone, &r);  // the desktop hides an unowned one
  EXPECT_EQ(r.left, -32000);
}

TEST_F(IconicTest, ArrangeIconicWindowsLinesThemUpAgain) {
  const int dx = GetSystemMetrics(SM_CXMINSPACING), dy = GetSystemMetrics(SM_CYMINSPACING);
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 600, 300});
  // With no minimised child there is no row, and the result is 0 without being a failure.
  EXPECT_EQ(ArrangeIconicWindows(parent), 0u);
  const HWND a = CreateTestWindow(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, parent);
  const HWND b = CreateTestWindow(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, parent);
  const HWND open = CreateTestWindow(WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, parent);
  ShowWindow(a, SW_MINIMIZE);
  ShowWindow(b, SW_MINIMIZE);
  // Both are dragged out of their slots first, so the places checked below can come only from
  // ArrangeIconicWindows.
  SetWindowPos(a, nullptr, 400, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(b, nullptr, 200, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The result is the height of the rows made: two windows share one row here, which gives dy.
  EXPECT_EQ(ArrangeIconicWindows(parent), static_cast<UINT>(dy));
  EXPECT_EQ(RectIn(parent, a).left, 0);
  EXPECT_EQ(RectIn(parent, a).top, 300 - dy);
  EXPECT_EQ(RectIn(parent, b).left, dx);
  EXPECT_EQ(RectIn(parent, open), (RECT{10, 20, 310, 220}));  // not minimised: left alone
  // The bad handle also returns 0, as the empty parent did. Clearing the error first proves that
  // the code read afterwards was set by this call.
  SetLastError(0);
  EXPECT_EQ(ArrangeIconicWindows(reinterpret_cast<HWND>(0x1234)), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
}  // namespace quenkar::test_support
