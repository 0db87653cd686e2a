// ScrollDC, ScrollWindowEx and ScrollWindow: pixels move, what they uncover comes back or turns
// invalid, pending invalid parts move along, and children move when asked.
#include "tests/support/gdi_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

void Paint(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Moving by 3 copies the red columns 0 and 1 to 3 and 4 and uncovers columns 0 to 2. Both outputs,
// region and rectangle, must report that same band.
TEST(ScrollDCTest, MovesPixelsInsideTheClipAndReportsWhatTheyUncover) {
  MemoryCanvas canvas(10, 4);
  Paint(canvas.dc(), {0, 0, 2, 4}, kRed);
  RECT update{};
  HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
  ASSERT_TRUE(ScrollDC(canvas.dc(), 3, 0, nullptr, nullptr, uncovered, &update));
  // The uncovered part keeps its pixels: repainting it is the caller's.
  EXPECT_EQ(canvas.Picture(kRed, 0, 0, 10, 1), "##.##.....\n");
  EXPECT_EQ(update, (RECT{0, 0, 3, 4}));
  RECT box{};
  EXPECT_EQ(GetRgnBox(uncovered, &box), SIMPLEREGION);
  EXPECT_EQ(box, update);

  // Moving columns 3 to 7 by 2 would put red in columns 5 and 6, but the clip ends before column
  // 6, so only column 5 is painted.
  const RECT scroll{3, 0, 8, 4}, clip{0, 0, 6, 4};  // pixels leaving the clip are not painted
  ASSERT_TRUE(ScrollDC(canvas.dc(), 2, 0, &scroll, &clip, nullptr, &update));
  EXPECT_EQ(canvas.Picture(kRed, 0, 0, 10, 1), "##.###....\n");
  EXPECT_EQ(update, (RECT{3, 0, 5, 4}));
  EXPECT_FALSE(ScrollDC(nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr));
  DeleteObject(uncovered);
}

using ScrollWindowTest = WindowTest;

TEST_F(ScrollWindowTest, ScrollWindowExMovesPixelsAndInvalidatesTheUncoveredBand) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 60});
  HDC dc = GetDC(hwnd);
  Paint(dc, {0, 0, 100, 60}, RGB(255, 255, 255));
  Paint(dc, {0, 0, 10, 10}, kRed);
  // Clears what creation left invalid, so the update region read later comes from the scroll
  // alone.
  ValidateRect(hwnd, nullptr);

  HRGN band = CreateRectRgn(0, 0, 0, 0);
  RECT update{};
  // Scrolling down by 20 moves the red square to rows 20 to 29, which is why row 25 is red and row
  // 35 is not. The top 20 rows are uncovered and, with SW_INVALIDATE, become the update region.
  EXPECT_EQ(ScrollWindowEx(hwnd, 0, 20, nullptr, nullptr, band, &update, SW_INVALIDATE | SW_ERASE),
            SIMPLEREGION);
  EXPECT_EQ(GetPixel(dc, 5, 25), kRed);
  EXPECT_NE(GetPixel(dc, 5, 35), kRed);
  EXPECT_EQ(update, (RECT{0, 0, 100, 20}));
  RECT pending{};
  EXPECT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  EXPECT_EQ(pending, update);

  ValidateRect(hwnd, nullptr);
  // Scrolling left by 5 uncovers columns 95 to 99 at the right edge.
  EXPECT_EQ(ScrollWindowEx(hwnd, -5, 0, nullptr, nullptr, nullptr, &update, 0), SIMPLEREGION);
  EXPECT_EQ(update, (RECT{95, 0, 100, 60}));
  EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE));  // reported, not invalidated
  ReleaseDC(hwnd, dc);
  DeleteObject(band);
}

TEST_F(ScrollWindowTest, PendingInvalidPartsAndChildrenMoveWithTheContents) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 60});
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, hwnd, {10, 10, 30, 20});
  ValidateRect(hwnd, nullptr);
  const RECT spot{0, 0, 10, 10};
  InvalidateRect(hwnd, &spot, FALSE);
  // Without SW_INVALIDATE the uncovered band is not added, yet the part already invalid still
  // moves down by 20. The bounds checked below would start at row 0 if the band had been added.
  ScrollWindowEx(hwnd, 0, 20, nullptr, nullptr, nullptr, nullptr, 0);
  RECT pending{};
  ASSERT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
  EXPECT_EQ(pending, (RECT{0, 20, 10, 30}));
  RECT placed{};
  GetWindowRect(child, &placed);
  EXPECT_EQ(placed.top, 10);  // children stay without SW_SCROLLCHILDREN

  EXPECT_TRUE(ScrollWindow(hwnd, 5, 5, nullptr, nullptr));  // no rectangle: children move
  GetWindowRect(child, &placed);
  // The child moves from (10, 10) to (15, 15). The parent's client area starts at the screen's
  // origin, so screen and parent coordinates agree here.
  EXPECT_EQ(placed.left, 15);
  EXPECT_EQ(placed.top, 15);
  // ERROR is the region type that stands for failure, since ScrollWindowEx returns a region type
  // and not a BOOL.
  EXPECT_EQ(ScrollWindowEx(nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr, 0), ERROR);
}

}  // namespace
}  // namespace quenkar::test_support
