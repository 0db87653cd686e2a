// Device contexts: defaults, selection, saved states, capabilities.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

TEST(DeviceContext, FreshMemoryDCHasTheDefaults) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
  EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  // Starts off zero, so reading 0, 0 proves that the call wrote the point.
  POINT p{5, 5};
  EXPECT_TRUE(GetCurrentPositionEx(dc, &p));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
  // A new memory DC holds a 1 x 1 bitmap at 1 bpp, not one of the screen's depth. Code that wants
  // colour has to select a bitmap of its own.
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), int(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_MEMDC));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  // The handle is dead after DeleteDC, so reading from it gives the error colour and not the old
  // black.
  EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
}

TEST(DeviceContext, SettersReturnThePreviousValueAndRefuseBadModes) {
  HDC dc = CreateCompatibleDC(nullptr);
  // PALETTEINDEX(0) is 0x01000000, which differs from RGB(0, 0, 0) only in its top byte. Reading
  // it back shows that the setter does not resolve it to a colour.
  EXPECT_EQ(SetTextColor(dc, PALETTEINDEX(0)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), PALETTEINDEX(0));  // stored as given
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // Valid modes start at 1, so 0 can stand for failure. The reads that follow check that a refused
  // mode leaves the previous one in place: 3 is past TRANSPARENT, 17 past the last of the 16
  // raster operations, and 5 past the last stretch mode.
  EXPECT_EQ(SetBkMode(dc, 3), 0);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
  EXPECT_EQ(SetROP2(dc, 0), 0);
  EXPECT_EQ(SetROP2(dc, 17), 0);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(dc, 5), 0);
  EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
  POINT old{};
  EXPECT_TRUE(MoveToEx(dc, 7, 8, &old));
  // The second move returns the point set by the first, 7, 8; the first one only returned the
  // starting position.
  EXPECT_TRUE(MoveToEx(dc, 1, 2, &old));
  EXPECT_EQ(old.x, 7);
  EXPECT_EQ(old.y, 8);
  DeleteDC(dc);

  // A value that was never handed out as a handle; each setter reports it with its own failure
  // value.
  HDC bad = reinterpret_cast<HDC>(std::uintptr_t(0x12345678));
  EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
  EXPECT_EQ(SetBkColor(bad, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
  EXPECT_EQ(SetROP2(bad, R2_COPYPEN), 0);
  EXPECT_FALSE(MoveToEx(bad, 0, 0, nullptr));
}

TEST(DeviceContext, SelectObjectReturnsThePreviousObjectOfThatKind) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  // Pen and brush are tracked apart, so each selection returns the last object of its own kind,
  // whatever was selected in between.
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
  // COLOR_WINDOW + 1 stands for a brush in calls such as FillRect, but it is not a handle and
  // SelectObject refuses it.
  EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(std::uintptr_t(COLOR_WINDOW + 1))), nullptr);
  EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
  // None of the failed selections above disturbed the pen.
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteDC(dc);
}

TEST(DeviceContext, ABitmapLivesInOneMemoryDCAtATime) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  HGDIOBJ stock = SelectObject(a, bitmap);
  EXPECT_EQ(GetObjectType(stock), DWORD(OBJ_BITMAP));
  EXPECT_EQ(SelectObject(a, bitmap), bitmap);   // already there
  // Were it allowed, two DCs would draw into the same pixels. The refusal leaves b with its own
  // bitmap.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);  // taken
  EXPECT_FALSE(DeleteObject(bitmap));           // selected bitmaps stay
  EXPECT_EQ(GetObjectType(bitmap), DWORD(OBJ_BITMAP));
  // Deleting the DC lets go of its bitmap without destroying it, so b can take it next.
  EXPECT_TRUE(DeleteDC(a));  // frees it for others
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  HDC screen = GetDC(nullptr);
  // Only a memory DC takes a bitmap; a screen DC draws on the display.
  EXPECT_EQ(SelectObject(screen, CreateBitmap(2, 2, 1, 32, nullptr)), nullptr);
  ReleaseDC(nullptr, screen);
  // b still holds the bitmap, so it has to go first, or the DeleteObject below would be refused
  // like the earlier one.
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(DeviceContext, SelectedPenDeletedLaterKeepsDrawingUntilDeselected) {
  MemoryCanvas canvas(4, 1);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  // Unlike a selected bitmap, a selected pen can be deleted. Its handle stops working at once, but
  // the DC keeps the pen itself until another is selected.
  EXPECT_TRUE(DeleteObject(pen));
  LOGPEN lp{};
  EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), 0);  // gone for the API
  EXPECT_EQ(GetObjectType(pen), 0u);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  // LineTo leaves out its end point, so this covers x = 0 and 1, and the check reads the last
  // pixel drawn.
  LineTo(canvas.dc(), 2, 0);
  EXPECT_EQ(canvas.At(1, 0), RGB(255, 0, 0));
  // The old handle value is still returned, though it no longer names an object.
  EXPECT_EQ(SelectObject(canvas.dc(), old), pen);
  EXPECT_EQ(GetObjectType(pen), 0u);
  // Counted once the pen is out of the DC, so the failed reselection below can be shown neither to
  // revive it nor to free it twice.
  const std::size_t live = layer::GetProcess().handles.LiveCount();
  EXPECT_EQ(SelectObject(canvas.dc(), pen), nullptr);
  EXPECT_EQ(layer::GetProcess().handles.LiveCount(), live);
}

TEST(DeviceContext, SaveAndRestoreBringBackAttributesAndObjects) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  SetTextColor(dc, RGB(10, 0, 0));
  // Saved state 1 holds text colour 10 and the white brush; state 2 will hold colour 20 and the
  // new brush. The current state then moves on to colour 30 and the black brush.
  EXPECT_EQ(SaveDC(dc), 1);
  SelectObject(dc, brush);
  SetTextColor(dc, RGB(20, 0, 0));
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(30, 0, 0));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));  // still held by saved state 2
  // A negative number counts back from the newest, so -1 restores state 2 and removes it. The
  // deleted brush comes back with it.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(20, 0, 0));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  // A positive number names a state directly. State 1 is restored and removed, which leaves the
  // stack empty for the failures below.
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetTextColor(dc), RGB(10, 0, 0));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(RestoreDC(dc, 1));  // nothing saved any more
  EXPECT_FALSE(RestoreDC(dc, -1));
  EXPECT_FALSE(RestoreDC(dc, 0));
  EXPECT_EQ(GetObjectType(brush), 0u);
  DeleteDC(dc);
}

TEST(DeviceContext, DeviceCapsDescribeTheDisplay) {
  // Fixed values keep the results independent of the machine the test runs on, and they are set
  // before the DC is obtained.
  testing::SetScreenSize(800, 600);
  testing::SetDpi(120);
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 120);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 120);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 800);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 600);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
  // More than 8 bits per pixel means there is no colour table to count, which is reported as -1.
  EXPECT_EQ(GetDeviceCaps(screen, NUMCOLORS), -1);
  // 800 / 120 inches is 169.33 mm, and the fraction is dropped.
  EXPECT_EQ(GetDeviceCaps(screen, HORZSIZE), 169);  // 800 * 25.4 / 120
  EXPECT_EQ(GetDeviceCaps(screen, 9999), 0);
  // The new DC still holds its 1-bpp default bitmap, so 32 can only come from the display.
  HDC memory = CreateCompatibleDC(screen);
  EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 32);  // the display's, not the bitmap's
  EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSY), 120);
  EXPECT_EQ(GetObjectType(screen), DWORD(OBJ_DC));
  DeleteDC(memory);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  // The second release finds the DC already gone, and the capability query below fails for the
  // same reason.
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 0);
}

TEST(DeviceContext, CompatibleDCOfAnInvalidDCFails) {
  // Null asks for a DC like the screen's, but a bad handle must not be treated as null.
  EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(std::uintptr_t(0x00200001))), nullptr);
}

}  // namespace
}  // namespace quenkar::test_support
