// Far-away coordinates and extreme sizes are clipped, never overflow, never crash.
#include <climits>
#include <functional>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Calls GDI drawing functions on bitmaps a few pixels wide with coordinates at or near the limits
// of int, then checks the return value and, where the result is predictable, a pixel that must
// still have been painted. The tests share only kFar, which is far outside any canvas here yet
// small enough that 2 * kFar still fits an int. INT_MIN and INT_MAX go further: differences
// between them, and the negation of INT_MIN, do not fit. Bitmap creation is the exception, where
// failure with a particular error code is expected.
constexpr int kFar = 1 << 27;

TEST(ExtremeInput, ShapesAndLinesFarOutsideStayClipped) {
  MemoryCanvas canvas(8, 8);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(canvas.dc(), brush);
  // All four edges lie far outside the 8 x 8 canvas, so only the brush's inside can show at (4,
  // 4).
  EXPECT_TRUE(Rectangle(canvas.dc(), -kFar, -kFar, kFar, kFar));
  EXPECT_EQ(canvas.At(4, 4), RGB(0, 0, 255));
  EXPECT_TRUE(Ellipse(canvas.dc(), -kFar, -kFar, kFar, kFar));
  EXPECT_EQ(canvas.At(4, 4), RGB(0, 0, 255));
  // The width here is INT_MAX - INT_MIN, or 2^32 - 1, and the corner height INT_MIN has no
  // positive counterpart in int. Only success is checked.
  EXPECT_TRUE(RoundRect(canvas.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN));
  MoveToEx(canvas.dc(), -kFar, 3, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), kFar, 3));
  // Columns 0 and 7 are both black, so the clipped line still spans the whole row and stays on row
  // 3.
  EXPECT_EQ(canvas.At(0, 3), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(7, 3), RGB(0, 0, 0));
  MoveToEx(canvas.dc(), INT_MIN, INT_MIN, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), INT_MAX, INT_MAX));
  const POINT far[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
  EXPECT_TRUE(Polygon(canvas.dc(), far, 3));
  // The diagonal passes through the canvas and the pen is far wider than 8 pixels, so (4, 4) must
  // turn red.
  HPEN wide = CreatePen(PS_SOLID, 1000, RGB(255, 0, 0));
  SelectObject(canvas.dc(), wide);
  MoveToEx(canvas.dc(), -kFar, -kFar, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), kFar, kFar));
  EXPECT_EQ(canvas.At(4, 4), RGB(255, 0, 0));
  EXPECT_TRUE(Rectangle(canvas.dc(), -kFar, -kFar, kFar, kFar));
  HPEN widest = CreatePen(PS_INSIDEFRAME, INT_MIN, RGB(0, 255, 0));
  SelectObject(canvas.dc(), widest);
  EXPECT_TRUE(Ellipse(canvas.dc(), -kFar, -kFar, kFar, kFar));
  MoveToEx(canvas.dc(), kFar, kFar, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), -kFar, kFar));
  // Stock objects go back in first because GDI does not delete a pen or brush that is still
  // selected into a DC.
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(widest);
  DeleteObject(wide);
  DeleteObject(brush);
}

TEST(ExtremeInput, BlitsWithHugeSizesAndOffsets) {
  MemoryCanvas src(4, 4, RGB(1, 2, 3)), dst(4, 4);
  // INT_MIN + INT_MAX is -1, so the destination ends left of and above pixel (0, 0).
  EXPECT_TRUE(BitBlt(dst.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, src.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, INT_MAX, INT_MAX, src.dc(), INT_MIN, INT_MIN, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, INT_MIN, INT_MIN, src.dc(), 0, 0, SRCINVERT));
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, INT_MAX, INT_MIN, SRCCOPY));
  // The source is one colour, so the check at (2, 2) holds whichever source pixel the huge scale
  // picks.
  EXPECT_TRUE(
      StretchBlt(dst.dc(), -kFar, -kFar, 2 * kFar, 2 * kFar, src.dc(), 0, 0, 4, 4, SRCCOPY));
  EXPECT_EQ(dst.At(2, 2), RGB(1, 2, 3));
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, INT_MAX, 4, dst.dc(), 0, 0, -kFar, 4, SRCCOPY));
  // Shrinking a huge source rectangle combines only what lies inside the source.
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, INT_MAX, INT_MAX, SRCCOPY));
  EXPECT_EQ(dst.At(0, 0), RGB(1, 2, 3));
  // Origin plus size is about 2^32 here, so the far edge cannot be held in an int.
  EXPECT_TRUE(PatBlt(dst.dc(), INT_MAX, INT_MAX, INT_MAX, INT_MAX, PATCOPY));
  const RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_NE(FillRect(dst.dc(), &huge, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))), 0);
  EXPECT_EQ(dst.At(0, 0), RGB(128, 128, 128));
  EXPECT_NE(FrameRect(dst.dc(), &huge, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))), 0);
  EXPECT_TRUE(InvertRect(dst.dc(), &huge));
}

// Sizes whose product overflows any integer are refused, not wrapped into a small allocation.
TEST(ExtremeInput, HugeBitmapSizesFailWithNotEnoughMemory) {
  MemoryCanvas canvas(2, 2);
  // Squared this is 2.56e18 pixels, which fits a signed 64-bit integer, but at four bytes a pixel
  // the 1.024e19 bytes do not.
  const int nearLimit = 1600000000;
  const std::function<HBITMAP()> attempts[] = {
      [] { return CreateBitmap(INT_MAX, INT_MAX, 1, 32, nullptr); },
      [] { return CreateBitmap(INT_MAX, 2, 1, 1, nullptr); },
      [&] { return CreateCompatibleBitmap(canvas.dc(), nearLimit, nearLimit); },
      [&] { return CreateCompatibleBitmap(canvas.dc(), 1, INT_MAX); },
  };
  for (const auto& attempt : attempts) {
    // Clears the code left by the previous attempt, which would otherwise satisfy the check below.
    SetLastError(0);
    EXPECT_EQ(attempt(), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
  }
  BITMAPINFO info{};
  // The header claims INT_MAX x INT_MAX pixels while only four DWORDs stand behind it; 0 means no
  // scan lines were copied.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), INT_MAX, INT_MAX, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD bits[4] = {};
  EXPECT_EQ(
      StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
}

// The brush origin is kept as set; painting with it far away neither overflows nor loses the
// hatch, on a memory DC and on a window's.
TEST(ExtremeInput, BrushOriginsAtTheEdgesOfIntPaintTheHatch) {
  MemoryCanvas canvas(16, 16, RGB(255, 255, 255));
  const HWND top = PlaceWindow(nullptr, {0, 0, 16, 16}, {0, 0, 16, 16}, WS_POPUP | WS_VISIBLE);
  HDC window = GetDC(top);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
  const RECT all{0, 0, 16, 16};
  for (HDC dc : {canvas.dc(), window}) {
    // The two origins also differ in hatch phase: INT_MIN is a multiple of 8, INT_MAX is one short
    // of one.
    for (POINT origin : {POINT{INT_MIN, INT_MAX}, POINT{INT_MAX, INT_MIN}}) {
      EXPECT_TRUE(SetBrushOrgEx(dc, origin.x, origin.y, nullptr));
      EXPECT_TRUE(FillRect(dc, &all, hatch));
      POINT kept{};
      EXPECT_TRUE(GetBrushOrgEx(dc, &kept));
      EXPECT_EQ(kept.x, origin.x);
    }
  }
  int blue = 0;
  // Counts row 3 after the last fill. Sixteen columns hold two vertical lines; a horizontal line
  // on this row would give more, hence a lower bound.
  for (int x = 0; x < 16; ++x) blue += canvas.At(x, 3) == RGB(0, 0, 255);
  EXPECT_GE(blue, 2);  // a vertical line every 8 pixels at least
  ReleaseDC(top, window);
  DeleteObject(hatch);
}

TEST(ExtremeInput, PixelsFarAwayAreOutside) {
  MemoryCanvas canvas(2, 2);
  EXPECT_EQ(GetPixel(canvas.dc(), INT_MIN, INT_MAX), CLR_INVALID);
  // SetPixel reports a point outside the clip region with CLR_INVALID instead of a colour.
  EXPECT_EQ(SetPixel(canvas.dc(), INT_MAX, 0, 0), CLR_INVALID);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, INT_MIN, 0), CLR_INVALID);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace quenkar::test_support
