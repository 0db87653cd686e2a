// InvalidateRgn, ValidateRgn, GetUpdateRgn, RedrawWindow with a region, and SetWindowRgn: the
// region forms share the update region with the rectangle forms.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using RegionPaintTest = WindowTest;

TEST_F(RegionPaintTest, InvalidateAndValidateTakeRegions) {
  // The window is given as 100 x 50, and the later checks rely on it being larger than the regions
  // used.
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 50});
  // Empties the update region first, so that the results below come only from the calls under
  // test.
  ValidateRect(hwnd, nullptr);
  // GetUpdateRgn fills a region that already exists, so an empty one is made to receive each
  // answer.
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(hwnd, update, FALSE), NULLREGION);

  HRGN area = CreateEllipticRgn(0, 0, 40, 40);
  ASSERT_TRUE(InvalidateRgn(hwnd, area, FALSE));
  // An ellipse needs more than one rectangle, hence COMPLEXREGION. Equality with `area` shows that
  // the shape was kept rather than its 40 x 40 bounds.
  EXPECT_EQ(GetUpdateRgn(hwnd, update, FALSE), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(update, area));
  RECT bounds{};
  EXPECT_TRUE(GetUpdateRect(hwnd, &bounds, FALSE));
  EXPECT_EQ(bounds, (RECT{0, 0, 40, 40}));

  HRGN left = CreateRectRgn(0, 0, 20, 50);
  ASSERT_TRUE(ValidateRgn(hwnd, left));
  // `left` takes away x 0 to 19, so (10, 20) is gone while (30, 20), still within the ellipse,
  // stays invalid.
  GetUpdateRgn(hwnd, update, FALSE);
  EXPECT_FALSE(PtInRegion(update, 10, 20));
  EXPECT_TRUE(PtInRegion(update, 30, 20));
  ASSERT_TRUE(ValidateRgn(hwnd, nullptr));  // all of it
  EXPECT_EQ(GetUpdateRgn(hwnd, update, FALSE), NULLREGION);

  ASSERT_TRUE(InvalidateRgn(hwnd, nullptr, FALSE));  // the whole client area
  EXPECT_EQ(GetUpdateRgn(hwnd, update, FALSE), SIMPLEREGION);
  ValidateRect(hwnd, nullptr);
  ASSERT_TRUE(RedrawWindow(hwnd, nullptr, left, RDW_INVALIDATE));
  GetUpdateRgn(hwnd, update, FALSE);
  EXPECT_TRUE(EqualRgn(update, left));

  HRGN stale = CreateRectRgn(0, 0, 1, 1);
  DeleteObject(stale);
  EXPECT_FALSE(InvalidateRgn(hwnd, stale, FALSE));
  EXPECT_EQ(GetUpdateRgn(hwnd, stale, FALSE), ERROR);
  for (HRGN h : {update, area, left}) DeleteObject(h);
}

TEST_F(RegionPaintTest, AWindowRegionLimitsWhereTheWindowDraws) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 20, 10});
  HRGN shape = CreateRectRgn(0, 0, 10, 10);
  // On success the system owns `shape`, so the test neither uses nor deletes it again and reads
  // the region back through `copy`.
  ASSERT_TRUE(SetWindowRgn(hwnd, shape, FALSE));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(copy, 9, 9));
  EXPECT_FALSE(PtInRegion(copy, 10, 0));

  HDC dc = GetDC(hwnd);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  ReleaseDC(hwnd, dc);

  // A null region removes the shape. GetWindowRgn then answers ERROR, and a new DC is clipped to
  // the full 20 x 10 window again.
  ASSERT_TRUE(SetWindowRgn(hwnd, nullptr, TRUE));
  EXPECT_EQ(GetWindowRgn(hwnd, copy), ERROR);
  dc = GetDC(hwnd);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
  ReleaseDC(hwnd, dc);
  DeleteObject(copy);
}

}  // namespace
}  // namespace quenkar::test_support
