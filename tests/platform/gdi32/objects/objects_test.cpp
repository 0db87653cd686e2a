// Creating objects, reading them back with GetObjectA, deleting them, and refusing handles
// that are not GDI objects.
#include <cstring>
#include <functional>
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Exercises the GDI object calls through their public functions and compares what GetObjectA and
// GetObjectType report with what went into creation. Several tests are tables: a case struct pairs
// the arguments with the expected read-back, and one loop creates, inspects and deletes a handle
// per row. The rest follow single handles through selection, deletion, slot reuse and the
// process-wide handle quota. Because that quota and the handle table are shared state, the tests
// give back what they create. Forged turns a plain number into a handle value, for the calls that
// must refuse it.
HGDIOBJ Forged(std::uintptr_t value) {
  return reinterpret_cast<HGDIOBJ>(value);
}

// The first two fields go into the LOGPEN; the reported ones are what GetObjectA must give back,
// which differs wherever the pen was normalised.
struct PenCase {
  UINT style;
  LONG width;
  UINT reportedStyle;
  LONG reportedWidth;
};

// Windows stores the absolute width and no height, and takes the styles it has no cosmetic
// drawing for as solid; wide dashes are reported as asked and drawn solid.
TEST(Pens, KeepTheirStyleWidthAndColour) {
  // Two rows show the changes: {PS_DASHDOT, -4} reads back with width 4, and style 9, which names
  // no pen style, reads back as PS_SOLID with its width of 1 kept.
  const PenCase cases[] = {
      {PS_SOLID, 3, PS_SOLID, 3},
      {PS_DASH, 1, PS_DASH, 1},
      {PS_DOT, 0, PS_DOT, 0},
      {PS_DASHDOT, -4, PS_DASHDOT, 4},
      {PS_DASHDOTDOT, 1, PS_DASHDOTDOT, 1},
      {PS_INSIDEFRAME, 7, PS_INSIDEFRAME, 7},
      {PS_DASH, 4, PS_DASH, 4},
      {PS_USERSTYLE, 2, PS_SOLID, 2},
      {PS_ALTERNATE, 1, PS_SOLID, 1},
      {9, 1, PS_SOLID, 1},
      {15, -2, PS_SOLID, 2},
  };
  for (const PenCase& c : cases) {
    // The 7 in the width's y is there to be lost, since the read-back must show 0. PALETTEINDEX(0)
    // sets the high byte of the colour, so it also shows that the colour is not cut down to plain
    // RGB.
    const LOGPEN in{c.style, {c.width, 7}, PALETTEINDEX(0)};
    HPEN pen = CreatePenIndirect(&in);
    ASSERT_NE(pen, nullptr) << c.style;
    LOGPEN out{};
    // 16 is the whole LOGPEN: 4 bytes of style, 8 of POINT and 4 of colour.
    EXPECT_EQ(GetObjectA(pen, sizeof out, &out), 16);
    EXPECT_EQ(out.lopnStyle, c.reportedStyle) << c.style;
    EXPECT_EQ(out.lopnWidth.x, c.reportedWidth) << c.style;
    EXPECT_EQ(out.lopnWidth.y, 0) << c.style;
    EXPECT_EQ(out.lopnColor, PALETTEINDEX(0));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    EXPECT_TRUE(DeleteObject(pen));
  }
  // A PS_NULL pen is the stock pen itself, its width and colour dropped, so there is nothing here
  // to delete.
  EXPECT_EQ(CreatePen(PS_NULL, 3, RGB(1, 2, 3)), GetStockObject(NULL_PEN));
  // The geometric flag belongs to ExtCreatePen. Unlike the small unknown styles 9 and 15 above, it
  // is refused rather than taken as solid.
  EXPECT_EQ(CreatePen(PS_GEOMETRIC | PS_SOLID, 1, 0), nullptr);
  EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
}

// One ExtCreatePen call: count is the number of user style entries, and created tells whether a
// pen must come back. The name labels a failure, as the flag values alone are hard to read.
struct ExtPenCase {
  const char* name;
  DWORD style, width;
  UINT brushStyle;
  DWORD count;
  bool created;
};

TEST(Pens, ExtCreatePenFollowsTheCosmeticAndGeometricRules) {
  // Seventeen entries, so that the row asking for 17 stays within the array; the row asking for 2
  // uses just the leading 2 and 1.
  const DWORD dashes[17] = {2, 1};
  const ExtPenCase cases[] = {
      {"cosmetic solid", PS_COSMETIC | PS_SOLID, 1, BS_SOLID, 0, true},
      {"cosmetic alternate", PS_COSMETIC | PS_ALTERNATE, 1, BS_SOLID, 0, true},
      {"cosmetic user style", PS_COSMETIC | PS_USERSTYLE, 1, BS_SOLID, 2, true},
      {"cosmetic wide", PS_COSMETIC | PS_SOLID, 2, BS_SOLID, 0, false},
      {"cosmetic hatched", PS_COSMETIC | PS_SOLID, 1, BS_HATCHED, 0, false},
      {"geometric wide", PS_GEOMETRIC | PS_DASH | PS_JOIN_BEVEL, 9, BS_SOLID, 0, true},
      {"geometric null brush", PS_GEOMETRIC | PS_SOLID, 3, BS_NULL, 0, true},
      {"geometric alternate", PS_GEOMETRIC | PS_ALTERNATE, 3, BS_SOLID, 0, false},
      {"style array without user style", PS_GEOMETRIC | PS_SOLID, 3, BS_SOLID, 2, false},
      {"user style without entries", PS_GEOMETRIC | PS_USERSTYLE, 3, BS_SOLID, 0, false},
      {"seventeen entries", PS_GEOMETRIC | PS_USERSTYLE, 3, BS_SOLID, 17, false},
      {"style 9", PS_GEOMETRIC | 9, 3, BS_SOLID, 0, false},
      {"unknown type", 0x00020000, 1, BS_SOLID, 0, false},
  };
  for (const ExtPenCase& c : cases) {
    const LOGBRUSH brush{c.brushStyle, RGB(1, 2, 3), 0};
    // Cleared for each row, so that an error code left by an earlier refusal can't pass for this
    // one's.
    SetLastError(0);
    // The array is passed only with a nonzero count, so a refusal of "user style without entries"
    // is about the missing entries and not about a stray pointer.
    HPEN pen = ExtCreatePen(c.style, c.width, &brush, c.count, c.count ? dashes : nullptr);
    EXPECT_EQ(pen != nullptr, c.created) << c.name;
    if (!pen) {
      EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << c.name;
      continue;
    }
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_EXTPEN)) << c.name;
    // A null buffer asks for the size. It is the fixed part up to elpStyleEntry plus one DWORD per
    // entry: two entries add 8 bytes, and none adds nothing, although the struct declares an array
    // there.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr),
              int(offsetof(EXTLOGPEN, elpStyleEntry) + c.count * sizeof(DWORD)))
        << c.name;
    DeleteObject(pen);
  }
  // Style and width would do for a cosmetic pen, so the null brush description is what makes this
  // fail.
  EXPECT_EQ(ExtCreatePen(PS_SOLID, 1, nullptr, 0, nullptr), nullptr);
}

TEST(Pens, AnExtendedPenIsTheCurrentPenOfEitherKind) {
  const LOGBRUSH brush{BS_SOLID, RGB(0, 0, 255), 0};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &brush, 0, nullptr);
  MemoryCanvas canvas(8, 8);
  SelectObject(canvas.dc(), pen);
  // Both object types must answer with the same handle, because a DC has one current pen whichever
  // call created it.
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_EXTPEN), pen);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
  MoveToEx(canvas.dc(), 0, 4, nullptr);
  LineTo(canvas.dc(), 8, 4);
  // A three-pixel line centred on row 4 covers rows 3 to 5, so the rows on either side of the
  // centre are sampled.
  EXPECT_EQ(GetPixel(canvas.dc(), 4, 3), RGB(0, 0, 255));  // three pixels wide
  EXPECT_EQ(GetPixel(canvas.dc(), 4, 5), RGB(0, 0, 255));
  // The pen has to leave the DC before it is deleted; the stock pen takes its place and needs no
  // deletion.
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

// Only the style has an expected value of its own, because colour and hatch must come back exactly
// as given.
struct BrushCase {
  LOGBRUSH in;
  UINT reportedStyle;
};

TEST(Brushes, KeepTheirLogBrushAndPaintUnknownHatchesSolid) {
  // HS_DIAGCROSS is 5, so 6 is the first value past the basic hatches. Such a brush reports
  // BS_SOLID yet keeps the odd value in lbHatch, just as the solid brush keeps its 77.
  const BrushCase cases[] = {{{BS_SOLID, RGB(1, 2, 3), 77}, BS_SOLID},
                             {{BS_HATCHED, RGB(7, 8, 9), HS_DIAGCROSS}, BS_HATCHED},
                             {{BS_HATCHED, RGB(7, 8, 9), 6}, BS_SOLID},
                             {{BS_HATCHED, RGB(7, 8, 9), ULONG_PTR(-1)}, BS_SOLID}};
  for (const BrushCase& c : cases) {
    HBRUSH brush = CreateBrushIndirect(&c.in);
    ASSERT_NE(brush, nullptr);
    LOGBRUSH out{};
    EXPECT_EQ(GetObjectA(brush, sizeof out, &out), int(sizeof(LOGBRUSH)));
    EXPECT_EQ(out.lbStyle, c.reportedStyle);
    EXPECT_EQ(out.lbColor, c.in.lbColor);
    EXPECT_EQ(out.lbHatch, c.in.lbHatch);
    DeleteObject(brush);
  }
  MemoryCanvas canvas(8, 8);
  // The same rule seen in pixels: an unknown hatch paints its own colour as a solid brush does.
  HBRUSH unknownHatch = CreateHatchBrush(-1, RGB(0, 255, 0));
  const RECT all{0, 0, 8, 8};
  FillRect(canvas.dc(), &all, unknownHatch);
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 5), RGB(0, 255, 0));
  DeleteObject(unknownHatch);

  // As with PS_NULL pens, the stock object comes back, and the colour and hatch given are ignored.
  const LOGBRUSH null{BS_NULL, RGB(4, 5, 6), 9};
  EXPECT_EQ(CreateBrushIndirect(&null), GetStockObject(NULL_BRUSH));
  // For BS_PATTERN lbHatch carries a bitmap handle, and this number doesn't name one, so the
  // description is refused.
  const LOGBRUSH badStyle{BS_DIBPATTERN, 0, 0}, badPattern{BS_PATTERN, 0, 0x00500001};
  EXPECT_EQ(CreateBrushIndirect(&badStyle), nullptr);
  EXPECT_EQ(CreateBrushIndirect(&badPattern), nullptr);
  EXPECT_EQ(CreateBrushIndirect(nullptr), nullptr);
}

// A deleted brush's object may serve the next brush made: nothing of it may show through.
TEST(Brushes, ADeletedBrushLeavesNothingToTheNext) {
  HBRUSH first = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(first));
  const LOGBRUSH hatch{BS_HATCHED, RGB(4, 5, 6), HS_CROSS};
  HBRUSH second = CreateBrushIndirect(&hatch);
  ASSERT_NE(second, nullptr);
  // Even if the second brush takes over the first one's place, its handle value must differ.
  // Otherwise the stale handle would reach the new brush, and the two checks below would succeed
  // on it.
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(first), 0u);
  EXPECT_FALSE(DeleteObject(first));
  LOGBRUSH out{};
  EXPECT_EQ(GetObjectA(second, sizeof out, &out), int(sizeof(LOGBRUSH)));
  EXPECT_EQ(out.lbStyle, UINT(BS_HATCHED));
  EXPECT_EQ(out.lbColor, RGB(4, 5, 6));
  // Style, colour and hatch all differ from the first brush's, so any field carried over would
  // show.
  EXPECT_EQ(out.lbHatch, ULONG_PTR(HS_CROSS));
  DeleteObject(second);
}

// A process holds at most 10,000 GDI handles, objects and DCs alike; past that creation fails
// with ERROR_NO_SYSTEM_RESOURCES, stock objects stay at hand, and each deletion makes room.
TEST(Objects, TheHandleQuotaRefusesCreationUntilHandlesAreFreed) {
  std::vector<HGDIOBJ> made;
  // Creates pens until the first refusal. The assertion inside ends the test if no refusal comes
  // by 10,000, instead of looping on.
  for (HGDIOBJ pen; (pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3))) != nullptr;) {
    made.push_back(pen);
    ASSERT_LE(made.size(), 10000u);
  }
  // The process may already hold some handles, so the count can fall short of 10,000; up to 99 are
  // allowed for.
  EXPECT_GT(made.size(), 9900u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_SYSTEM_RESOURCES));
  // One creator for each other kind of handle: brush, bitmap, DC and font. All must fail although
  // only pens used up the quota, which shows that the kinds share one count.
  const std::function<HGDIOBJ()> creators[] = {
      [] { return CreateSolidBrush(0); },
      [] { return CreateBitmap(8, 8, 1, 32, nullptr); },
      [] { return CreateCompatibleDC(nullptr); },
      [] {
        LOGFONTA font{};
        font.lfHeight = 12;
        return CreateFontIndirectA(&font);
      },
  };
  for (const auto& create : creators) {
    SetLastError(0);
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_SYSTEM_RESOURCES));
  }
  // These calls hand out objects that already exist and need no new handle, so a full table
  // doesn't stop them.
  EXPECT_NE(GetStockObject(GRAY_BRUSH), nullptr);
  EXPECT_NE(GetSysColorBrush(COLOR_HIGHLIGHT), nullptr);
  // Freeing a single pen must be enough for a DC, again because both draw on the same quota.
  ASSERT_TRUE(DeleteObject(made.back()));
  made.pop_back();
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_NE(dc, nullptr);
  DeleteDC(dc);
  // The pens are returned here, as later tests in the same process couldn't create objects
  // otherwise.
  for (HGDIOBJ pen : made) ASSERT_TRUE(DeleteObject(pen));
}

TEST(Objects, NullHandlesSetInvalidHandle) {
  // A valid pen and a valid DC are prepared so that the null handle is the one bad argument in
  // each call below.
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  MemoryCanvas canvas(2, 2);
  SetLastError(0);
  EXPECT_EQ(GetObjectType(nullptr), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  SetLastError(0);
  EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  SetLastError(0);
  EXPECT_EQ(SelectObject(canvas.dc(), nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  DeleteObject(pen);
}

TEST(Fonts, GetObjectReturnsTheLogFontAsCreated) {
  // Zeroed first, so that the face name's bytes after its terminator are defined and the memcmp
  // below can cover the whole struct.
  LOGFONTA in{};
  in.lfHeight = -13;
  in.lfWeight = FW_BOLD;
  in.lfItalic = 1;
  std::strcpy(in.lfFaceName, "Tahoma");
  HFONT font = CreateFontIndirectA(&in);
  ASSERT_NE(font, nullptr);
  LOGFONTA out{};
  // 60 bytes are five LONGs (20), eight single-byte fields (8) and the 32-byte face name.
  EXPECT_EQ(GetObjectA(font, sizeof out, &out), 60);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
  DeleteObject(font);

  // All 32 bytes are filled, leaving no room for a terminator. The read-back must give up the last
  // character for one, hence a length of 31.
  std::memset(in.lfFaceName, 'A', LF_FACESIZE);  // no terminator
  font = CreateFontIndirectA(&in);
  GetObjectA(font, sizeof out, &out);
  EXPECT_EQ(std::strlen(out.lfFaceName), 31u);
  DeleteObject(font);
  // The unterminated name was accepted just above, so the height alone causes this refusal.
  in.lfHeight = 16385;
  EXPECT_EQ(CreateFontIndirectA(&in), nullptr);
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

// The reported fields count only when created is true; the refused rows leave them at 0.
struct BitmapCase {
  int width, height;
  UINT planes, bits;
  bool created;
  int reportedBits;
  LONG widthBytes;
};

TEST(Bitmaps, CreateBitmapDepthsAndGetObjectSizes) {
  // Depths round up to the next of 1, 4, 8, 16, 24 or 32, and rows pad to 16 bits. Ten pixels at 1
  // bpp take 2 bytes and seventeen take 4; five at 24 bpp are 15 bytes, padded to 16. The last row
  // would need 2^15 * 2^15 * 4 = 2^32 bytes, more than 32 bits can count.
  const BitmapCase cases[] = {
      {10, 3, 1, 1, true, 1, 2},   {17, 3, 1, 1, true, 1, 4},
      {5, 2, 1, 4, true, 4, 4},    {5, 2, 1, 8, true, 8, 6},
      {5, 2, 1, 16, true, 16, 10}, {5, 2, 1, 24, true, 24, 16},
      {5, 2, 1, 32, true, 32, 20}, {5, 2, 1, 2, true, 4, 4},
      {5, 2, 1, 3, true, 4, 4},    {5, 2, 1, 5, true, 8, 6},
      {5, 2, 1, 7, true, 8, 6},    {5, 2, 1, 9, true, 16, 10},
      {5, 2, 1, 15, true, 16, 10}, {5, 2, 1, 17, true, 24, 16},
      {5, 2, 1, 23, true, 24, 16}, {5, 2, 1, 25, true, 32, 20},
      {5, 2, 1, 31, true, 32, 20}, {5, 2, 1, 33, false, 0, 0},
      {5, 2, 2, 8, false, 0, 0},   {-1, 2, 1, 32, false, 0, 0},
      {5, -2, 1, 32, false, 0, 0}, {1 << 15, 1 << 15, 1, 32, false, 0, 0},
  };
  for (const BitmapCase& c : cases) {
    HBITMAP bitmap = CreateBitmap(c.width, c.height, c.planes, c.bits, nullptr);
    EXPECT_EQ(bitmap != nullptr, c.created) << c.width << "x" << c.height << "x" << c.bits;
    if (!bitmap) continue;
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm, &bm), int(sizeof(BITMAP)));
    EXPECT_EQ(bm.bmType, 0);
    EXPECT_EQ(bm.bmWidth, c.width);
    EXPECT_EQ(bm.bmHeight, c.height);
    EXPECT_EQ(bm.bmBitsPixel, c.reportedBits);
    EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
    EXPECT_EQ(bm.bmPlanes, 1);
    // A bitmap from CreateBitmap keeps its pixels to itself; a pointer is reported only for DIB
    // sections.
    EXPECT_EQ(bm.bmBits, nullptr);
    DeleteObject(bitmap);
  }
}

TEST(Bitmaps, ZeroSizeGivesTheStockBitmapAndIndirectFollowsGetObject) {
  HBITMAP empty = CreateBitmap(0, 5, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  // A fresh memory DC holds the stock bitmap, which makes it the way to get that handle for
  // comparison.
  EXPECT_EQ(empty, GetCurrentObject(dc, OBJ_BITMAP));
  EXPECT_EQ(CreateBitmap(4, 0, 1, 8, nullptr), empty);
  EXPECT_EQ(CreateBitmap(4, 4, 0, 8, nullptr), empty);  // no planes
  EXPECT_TRUE(DeleteObject(empty));                     // harmless
  EXPECT_EQ(GetObjectType(empty), DWORD(OBJ_BITMAP));

  HBITMAP original = CreateBitmap(3, 2, 1, 1, nullptr);
  BITMAP bm{};
  GetObjectA(original, sizeof bm, &bm);
  // The description carries sizes and depth but a null bmBits, so the copy matches in shape and
  // nothing is said of its pixels.
  HBITMAP copy = CreateBitmapIndirect(&bm);
  BITMAP again{};
  GetObjectA(copy, sizeof again, &again);
  EXPECT_EQ(std::memcmp(&bm, &again, sizeof bm), 0);
  EXPECT_EQ(CreateBitmapIndirect(nullptr), nullptr);
  DeleteObject(original);
  DeleteObject(copy);
  DeleteDC(dc);
}

TEST(Bitmaps, MonochromeBitsReadMostSignificantBitFirst) {
  // Two bytes per row because of the 16-bit padding: 0xA0 is 1010 0000, so its top three bits give
  // white, black, white.
  const BYTE rows[] = {0xA0, 0x00, 0x40, 0x00};  // 1 0 1 / 0 1 0
  HBITMAP bitmap = CreateBitmap(3, 2, 1, 1, rows);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
  // Column 3 lies outside the bitmap even though the row's padding still has bits there.
  EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
  // The DC goes first, since the bitmap is still selected into it.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(Bitmaps, CompatibleBitmapFollowsTheDC) {
  HDC screen = GetDC(nullptr);
  // Created from the 32-bit screen, yet the bitmap made from it below is monochrome: the depth
  // follows what the DC holds, not the DC it was derived from.
  HDC memory = CreateCompatibleDC(screen);
  BITMAP bm{};
  HBITMAP colour = CreateCompatibleBitmap(screen, 4, 3);
  GetObjectA(colour, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  HBITMAP mono = CreateCompatibleBitmap(memory, 4, 3);  // a fresh memory DC holds 1 bpp
  GetObjectA(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(Forged(0x00600001)), 4, 3), nullptr);
  DeleteObject(colour);
  DeleteObject(mono);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

TEST(GetObject, BufferSizesFollowWindows) {
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  // With a null buffer the count is ignored and the full size comes back.
  EXPECT_EQ(GetObjectA(pen, 0, nullptr), 16);
  EXPECT_EQ(GetObjectA(brush, 0, nullptr), int(sizeof(LOGBRUSH)));
  EXPECT_EQ(GetObjectA(GetStockObject(SYSTEM_FONT), 0, nullptr), 60);
  EXPECT_EQ(GetObjectA(bitmap, 0, nullptr), int(sizeof(BITMAP)));
  alignas(4) WORD entries = 0;  // GetObjectA refuses a buffer off the 4-byte boundary
  // A palette reports only its number of entries, in one WORD: 2 is the bytes copied and 20 the
  // entries.
  EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_PALETTE), sizeof entries, &entries), 2);
  EXPECT_EQ(entries, 20);

  // Short buffers: brushes and fonts copy what fits; pens and bitmaps refuse.
  alignas(8) unsigned char buffer[64];
  std::memset(buffer, 0xEE, sizeof buffer);
  // Twelve bytes cover lbStyle, lbColor and the start of lbHatch. With the style in bytes 0 to 3,
  // byte 4 is the colour's lowest, its red.
  EXPECT_EQ(GetObjectA(brush, 12, buffer), 12);
  EXPECT_EQ(buffer[4], 4);      // lbColor's red
  EXPECT_EQ(buffer[12], 0xEE);  // untouched beyond
  EXPECT_EQ(GetObjectA(pen, 8, buffer), 0);
  // A zero size with a real buffer is a refusal, not the size query that a null buffer makes.
  EXPECT_EQ(GetObjectA(pen, 0, buffer), 0);
  EXPECT_EQ(GetObjectA(pen, -4, buffer), 0);
  // Refilled because the brush copy wrote over the start, and the check after the refused call
  // looks at byte 0.
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_EQ(GetObjectA(bitmap, 24, buffer), 0);  // a 32-bit build's size
  EXPECT_EQ(buffer[0], 0xEE);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

TEST(GetObject, StockObjectsReportTheirValues) {
  LOGBRUSH lb{};
  GetObjectA(GetStockObject(LTGRAY_BRUSH), sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, UINT(BS_SOLID));
  EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
  EXPECT_EQ(lb.lbHatch, 0u);
  GetObjectA(GetStockObject(NULL_BRUSH), sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, UINT(BS_NULL));
  LOGPEN lp{};
  GetObjectA(GetStockObject(WHITE_PEN), sizeof lp, &lp);
  EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID));
  EXPECT_EQ(lp.lopnWidth.x, 0);
  EXPECT_EQ(lp.lopnColor, RGB(255, 255, 255));
  // Index 9 is a gap between the stock pens and fonts, and 20 comes after the last stock object;
  // both give null like a negative index.
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetStockObject(20), nullptr);
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(BLACK_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
}

TEST(DeleteObject, StockObjectsSurviveAndDeletedHandlesGoStale) {
  for (int i : {WHITE_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT, DC_BRUSH}) {
    HGDIOBJ stock = GetStockObject(i);
    // Deleting a stock object reports success but does nothing, which the type query after it
    // confirms.
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_NE(GetObjectType(stock), 0u) << i;
  }
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectA(brush, sizeof lb, &lb), 0);
  HBRUSH next = CreateSolidBrush(RGB(1, 1, 1));  // may reuse the slot: the old value stays dead
  EXPECT_EQ(GetObjectA(brush, sizeof lb, &lb), 0);
  EXPECT_NE(GetObjectA(next, sizeof lb, &lb), 0);
  DeleteObject(next);
}

TEST(DeleteObject, NonGdiHandlesFailWithoutEffect) {
  HWND window = PlaceWindow(nullptr, {0, 0, 10, 10}, {0, 0, 10, 10}, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  // Null, small numbers, a system colour written as a pseudo-brush, made-up values, and two live
  // handles of other kinds: a window, and a DC, which only DeleteDC may free.
  const HGDIOBJ handles[] = {nullptr,
                             Forged(1),
                             Forged(COLOR_WINDOW + 1),
                             Forged(0x00012345),
                             Forged(0x7FFFFFFF),
                             reinterpret_cast<HGDIOBJ>(window),
                             reinterpret_cast<HGDIOBJ>(dc)};
  // Counted once the window and the DC exist, so an equal count at the end means that the refused
  // calls neither freed nor created a handle.
  const std::size_t live = layer::GetProcess().handles.LiveCount();
  for (HGDIOBJ h : handles) {
    unsigned char buffer[64] = {};
    EXPECT_FALSE(DeleteObject(h)) << h;
    EXPECT_EQ(GetObjectA(h, sizeof buffer, buffer), 0) << h;
    EXPECT_EQ(SelectObject(dc, h), nullptr) << h;
  }
  EXPECT_EQ(GetObjectType(window), 0u);
  EXPECT_EQ(layer::GetProcess().handles.LiveCount(), live);
  EXPECT_NE(layer::FindWindowObject(window), nullptr);
  DeleteDC(dc);
}

TEST(DeleteObject, IconsAreNotGdiObjectsAndStayUsable) {
  // Two rows of two bytes each, by the same 16-bit row padding.
  const BYTE maskBits[] = {0, 0, 0, 0};
  HBITMAP mask = CreateBitmap(2, 2, 1, 1, maskBits);
  HBITMAP colour = CreateBitmap(2, 2, 1, 32, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  unsigned char buffer[64] = {};
  EXPECT_FALSE(DeleteObject(icon));
  EXPECT_EQ(GetObjectA(icon, sizeof buffer, buffer), 0);
  EXPECT_EQ(SelectObject(dc, icon), nullptr);
  EXPECT_EQ(GetObjectType(icon), 0u);
  ICONINFO again{};
  EXPECT_TRUE(GetIconInfo(icon, &again));  // still an icon
  // GetIconInfo hands its caller new bitmaps, so this pair has to be deleted apart from the icon
  // and from the bitmaps it was built from.
  DeleteObject(again.hbmMask);
  DeleteObject(again.hbmColor);
  DestroyIcon(icon);
  // The icon was made with copies, so the source bitmaps still belong to the test.
  DeleteObject(mask);
  DeleteObject(colour);
  DeleteDC(dc);
}

}  // namespace
}  // namespace quenkar::test_support
