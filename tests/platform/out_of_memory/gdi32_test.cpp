// The GDI calls with no memory to be had: objects, regions, device contexts, drawing and text on
// a memory DC.
#include <cstring>
#include <vector>

#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Gives each test a memory DC with a 64 by 64, 32-bit bitmap selected, and two regions. They are
// made in SetUp, while allocations still succeed, so the starved calls have real objects to work
// on.
class StarvedGdi : public ::testing::Test {
 protected:
  void SetUp() override {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(64, 64, 1, 32, nullptr);
    ASSERT_TRUE(dc && bitmap);
    SelectObject(dc, bitmap);
    region = CreateRectRgn(0, 0, 10, 10);
    other = CreateEllipticRgn(5, 5, 30, 30);
    ASSERT_TRUE(region && other);
  }
  // The DC goes first because the bitmap is still selected into it, and GDI does not delete a
  // bitmap that is selected into a DC.
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(region);
    DeleteObject(other);
  }

  // The box starts as all zeros, so if GetRgnBox fails without writing, the result does not match
  // the non-empty rectangles expected here.
  bool BoxIs(HRGN hrgn, RECT expected) {
    RECT box{};
    GetRgnBox(hrgn, &box);
    return EqualRect(&box, &expected);
  }

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HRGN region = nullptr;
  HRGN other = nullptr;
};

// Creation calls report failure as null, the reading calls as 0. Returning the failure value does
// not fail a row in itself: it is accepted as long as the last error is ERROR_NOT_ENOUGH_MEMORY.
TEST_F(StarvedGdi, Objects) {
  LOGBRUSH solid{BS_SOLID, kRed, 0};
  // A LOGPEN width is a POINT of which GDI uses x alone, so this pen is 1 wide.
  LOGPEN pen{PS_SOLID, {1, 0}, kRed};
  LOGFONTA font{};
  // A negative height asks for a character height of 12 units; a positive one would mean the cell
  // height, internal leading included.
  font.lfHeight = -12;
  std::strcpy(font.lfFaceName, "DejaVu Sans");
  // The fourth value is the row size in bytes: 8 pixels of 32 bits make 8 * 4 = 32.
  BITMAP description{0, 8, 8, 32, 1, 32, nullptr};
  BITMAP read{};
  // Sized to the fixture's bitmap, 64 * 64 pixels of 4 bytes or 16384 bytes, and allocated here
  // because a vector made inside a starved call would itself throw.
  std::vector<DWORD> bits(64 * 64);
  const HBRUSH brush = CreateSolidBrush(kRed);
  // Kept apart from brush, which the rows inspect and select into the DC, so that the DeleteObject
  // row at the end has an object no other row uses.
  const HBRUSH spare = CreateSolidBrush(kRed);
  ExpectEachSurvivesStarvation({
      {"CreatePen", [] { return CreatePen(PS_DASH, 1, kRed) == nullptr; }},
      {"CreatePenIndirect", [&] { return CreatePenIndirect(&pen) == nullptr; }},
      {"ExtCreatePen",
       [&] { return ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &solid, 0, nullptr) == nullptr; }},
      {"CreateSolidBrush", [] { return CreateSolidBrush(kRed) == nullptr; }},
      {"CreateHatchBrush", [] { return CreateHatchBrush(HS_CROSS, kRed) == nullptr; }},
      {"CreatePatternBrush", [&] { return CreatePatternBrush(bitmap) == nullptr; }},
      {"CreateBrushIndirect", [&] { return CreateBrushIndirect(&solid) == nullptr; }},
      {"CreateFontIndirectA", [&] { return CreateFontIndirectA(&font) == nullptr; }},
      {"CreateFontA",
       [] {
         return CreateFontA(-14, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0,
                            "DejaVu Serif") == nullptr;
       }},
      {"CreateBitmap", [] { return CreateBitmap(8, 8, 1, 32, nullptr) == nullptr; }},
      {"CreateBitmapIndirect", [&] { return CreateBitmapIndirect(&description) == nullptr; }},
      {"CreateCompatibleBitmap", [&] { return CreateCompatibleBitmap(dc, 8, 8) == nullptr; }},
      {"GetObjectA", [&] { return GetObjectA(bitmap, sizeof(read), &read) == 0; }},
      {"GetObjectType", [&] { return GetObjectType(brush) == 0; }},
      {"GetBitmapBits",
       [&] { return GetBitmapBits(bitmap, LONG(bits.size() * 4), bits.data()) == 0; }},
      {"SetBitmapBits",
       [&] { return SetBitmapBits(bitmap, DWORD(bits.size() * 4), bits.data()) == 0; }},
      {"GetStockObject", [] { return GetStockObject(BLACK_PEN) == nullptr; }},
      {"GetSysColorBrush", [] { return GetSysColorBrush(COLOR_WINDOW) == nullptr; }},
      {"SelectObject", [&] { return SelectObject(dc, brush) == nullptr; }},
      {"GetCurrentObject", [&] { return GetCurrentObject(dc, OBJ_BRUSH) == nullptr; }},
      {"DeleteObject", Returns([&] { DeleteObject(spare); })},
  });
}

TEST_F(StarvedGdi, Regions) {
  const RECT rect{2, 2, 40, 40};
  // The outline crosses itself: the edge from (30, 30) to (15, 0) meets the edge from (0, 0) to
  // (30, 10) at (18, 6). The region is therefore no simple box, and the winding rule has overlaps
  // to settle.
  const POINT star[] = {{0, 0}, {30, 10}, {0, 20}, {30, 30}, {15, 0}};
  // Rows run in order on the same two regions, so later ones see what earlier ones changed.
  // PtInRegion and RectInRegion can answer FALSE without failing, hence Returns. EqualRgn compares
  // a region with itself, so there FALSE can only mean failure.
  ExpectEachSurvivesStarvation({
      {"CreateRectRgn", [] { return CreateRectRgn(0, 0, 5, 5) == nullptr; }},
      {"CreateRectRgnIndirect", [&] { return CreateRectRgnIndirect(&rect) == nullptr; }},
      {"CreateEllipticRgn", [] { return CreateEllipticRgn(0, 0, 50, 40) == nullptr; }},
      {"CreateEllipticRgnIndirect", [&] { return CreateEllipticRgnIndirect(&rect) == nullptr; }},
      {"CreateRoundRectRgn", [] { return CreateRoundRectRgn(0, 0, 50, 40, 9, 9) == nullptr; }},
      {"CreatePolygonRgn", [&] { return CreatePolygonRgn(star, 5, WINDING) == nullptr; }},
      {"CombineRgn", [&] { return CombineRgn(region, region, other, RGN_XOR) == ERROR; },
       [&](bool failed) {
         // The region is both a source and the destination, so a combination that fails midway
         // could spoil its own input. After a failure the fixture's box must still be there; the
         // shape after a success is not checked in this row.
         return !failed || BoxIs(region, {0, 0, 10, 10});
       }},
      {"SetRectRgn", [&] { return !SetRectRgn(other, 1, 1, 20, 20); },
       [&](bool failed) {
         // Both outcomes are pinned down: the ellipse's box from the fixture after a failure, the
         // new rectangle after a success.
         return BoxIs(other, failed ? RECT{5, 5, 30, 30} : RECT{1, 1, 20, 20});
       }},
      {"OffsetRgn", [&] { return OffsetRgn(region, 3, 3) == ERROR; }},
      {"GetRgnBox",
       [&] {
         // Left unset, as the row looks at the return value and not at the box.
         RECT box;
         return GetRgnBox(region, &box) == ERROR;
       }},
      {"PtInRegion", Returns([&] { PtInRegion(other, 10, 10); })},
      {"RectInRegion", Returns([&] { RectInRegion(other, &rect); })},
      {"EqualRgn", [&] { return !EqualRgn(other, other); }},
  });
}

TEST_F(StarvedGdi, DeviceContexts) {
  RECT box{};
  POINT point{};
  SIZE size{};
  // LPtoDP and DPtoLP convert the points in place, so the second row starts from whatever the
  // first one left.
  POINT corners[] = {{0, 0}, {10, 10}};
  // GetClipRgn copies into a region that must already exist; it does not create one.
  const HRGN clip = CreateRectRgn(0, 0, 0, 0);
  const HDC spare = CreateCompatibleDC(dc);
  // Puts a state on the DC's stack while memory is available, so that RestoreDC(dc, -1) has one to
  // pop even when the SaveDC row fails.
  ASSERT_NE(SaveDC(dc), 0);
  // The rows share one DC and their order matters. SetMapMode selects MM_ANISOTROPIC ahead of the
  // extent rows, since modes such as MM_TEXT have fixed extents. If those rows succeed, the window
  // extent goes from 200 by 100 to 400 by 150 and the viewport's from 64 by 32 to 32 by 32. A
  // failed SelectClipRgn must leave the clip box at the bitmap's width of 64. Colour calls fail
  // with CLR_INVALID because 0 is black, and GetClipRgn with -1 because 0 means that no clip
  // region is set.
  ExpectEachSurvivesStarvation({
      {"CreateCompatibleDC", [&] { return CreateCompatibleDC(dc) == nullptr; }},
      {"SaveDC", [&] { return SaveDC(dc) == 0; }},
      {"SelectClipRgn", [&] { return SelectClipRgn(dc, other) == ERROR; },
       [&](bool failed) { return !failed || (GetClipBox(dc, &box), box.right == 64); }},
      {"ExtSelectClipRgn", [&] { return ExtSelectClipRgn(dc, region, RGN_OR) == ERROR; }},
      {"IntersectClipRect", [&] { return IntersectClipRect(dc, 1, 1, 50, 50) == ERROR; }},
      {"ExcludeClipRect", [&] { return ExcludeClipRect(dc, 4, 4, 8, 8) == ERROR; }},
      {"GetClipRgn", [&] { return GetClipRgn(dc, clip) == -1; }},
      {"GetClipBox", [&] { return GetClipBox(dc, &box) == ERROR; }},
      {"RestoreDC", [&] { return !RestoreDC(dc, -1); }},
      {"SetTextColor", [&] { return SetTextColor(dc, kRed) == CLR_INVALID; }},
      {"GetTextColor", [&] { return GetTextColor(dc) == CLR_INVALID; }},
      {"SetBkColor", [&] { return SetBkColor(dc, kRed) == CLR_INVALID; }},
      {"GetBkColor", [&] { return GetBkColor(dc) == CLR_INVALID; }},
      {"SetDCBrushColor", [&] { return SetDCBrushColor(dc, kRed) == CLR_INVALID; }},
      {"GetDCBrushColor", [&] { return GetDCBrushColor(dc) == CLR_INVALID; }},
      {"SetDCPenColor", [&] { return SetDCPenColor(dc, kRed) == CLR_INVALID; }},
      {"GetDCPenColor", [&] { return GetDCPenColor(dc) == CLR_INVALID; }},
      {"SetBkMode", [&] { return SetBkMode(dc, TRANSPARENT) == 0; }},
      {"GetBkMode", [&] { return GetBkMode(dc) == 0; }},
      {"SetROP2", [&] { return SetROP2(dc, R2_XORPEN) == 0; }},
      {"GetROP2", [&] { return GetROP2(dc) == 0; }},
      {"SetStretchBltMode", [&] { return SetStretchBltMode(dc, HALFTONE) == 0; }},
      {"GetStretchBltMode", [&] { return GetStretchBltMode(dc) == 0; }},
      {"SetPolyFillMode", [&] { return SetPolyFillMode(dc, WINDING) == 0; }},
      {"GetPolyFillMode", [&] { return GetPolyFillMode(dc) == 0; }},
      {"SetMapMode", [&] { return SetMapMode(dc, MM_ANISOTROPIC) == 0; }},
      {"GetMapMode", [&] { return GetMapMode(dc) == 0; }},
      {"SetWindowExtEx", [&] { return !SetWindowExtEx(dc, 200, 100, &size); }},
      {"GetWindowExtEx", [&] { return !GetWindowExtEx(dc, &size); }},
      {"SetViewportExtEx", [&] { return !SetViewportExtEx(dc, 64, 32, &size); }},
      {"GetViewportExtEx", [&] { return !GetViewportExtEx(dc, &size); }},
      {"ScaleWindowExtEx", [&] { return !ScaleWindowExtEx(dc, 2, 1, 3, 2, &size); }},
      {"ScaleViewportExtEx", [&] { return !ScaleViewportExtEx(dc, 1, 2, 1, 1, &size); }},
      {"SetWindowOrgEx", [&] { return !SetWindowOrgEx(dc, 4, 4, &point); }},
      {"GetWindowOrgEx", [&] { return !GetWindowOrgEx(dc, &point); }},
      {"SetViewportOrgEx", [&] { return !SetViewportOrgEx(dc, 2, 2, &point); }},
      {"GetViewportOrgEx", [&] { return !GetViewportOrgEx(dc, &point); }},
      {"OffsetWindowOrgEx", [&] { return !OffsetWindowOrgEx(dc, 1, 1, &point); }},
      {"OffsetViewportOrgEx", [&] { return !OffsetViewportOrgEx(dc, 1, 1, &point); }},
      {"LPtoDP", [&] { return !LPtoDP(dc, corners, 2); }},
      {"DPtoLP", [&] { return !DPtoLP(dc, corners, 2); }},
      {"SetArcDirection", [&] { return SetArcDirection(dc, AD_CLOCKWISE) == 0; }},
      {"GetArcDirection", [&] { return GetArcDirection(dc) == 0; }},
      {"GetDeviceCaps", [&] { return GetDeviceCaps(dc, BITSPIXEL) == 0; }},
      {"SetBrushOrgEx", [&] { return !SetBrushOrgEx(dc, 3, 3, &point); }},
      {"GetBrushOrgEx", [&] { return !GetBrushOrgEx(dc, &point); }},
      {"MoveToEx", [&] { return !MoveToEx(dc, 1, 1, &point); }},
      {"GetCurrentPositionEx", [&] { return !GetCurrentPositionEx(dc, &point); }},
      {"DeleteDC", Returns([&] { DeleteDC(spare); })},
  });
  // Released here, whereas spare is deleted by the last row of the table.
  DeleteObject(clip);
}

TEST_F(StarvedGdi, Drawing) {
  // The copying rows need a source with a bitmap of its own, because a bitmap can be selected into
  // just one DC at a time.
  const HDC source = CreateCompatibleDC(dc);
  const HBITMAP sourceBitmap = CreateBitmap(64, 64, 1, 32, nullptr);
  SelectObject(source, sourceBitmap);
  // The dotted pen and the hatched brush on the next line give the outlines and fills below a
  // pattern to follow instead of a plain colour. Both are created before memory is refused.
  SelectObject(dc, CreatePen(PS_DOT, 1, kRed));
  SelectObject(dc, CreateHatchBrush(HS_DIAGCROSS, kRed));
  // PolyBezier takes four of these, a start and three more for one curve. PolyBezierTo takes
  // three, as it starts from the current position.
  const POINT points[] = {{0, 0}, {60, 10}, {5, 50}, {40, 60}, {30, 2}};
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down. At 32 bits with BI_RGB no colour
  // table is needed, so a plain BITMAPINFO is enough.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, -64, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  // 64 rows of 64 * 4 = 256 bytes, the exact size the header describes; 0x00FF00 is green.
  std::vector<DWORD> bits(64 * 64, 0x00FF00);
  // GetDIBits overwrites bits, and the rows after it draw from what it left. The DIB rows return a
  // count of scan lines, so 0 marks a failure. In the FillRgn and FrameRgn rows GetSysColorBrush
  // is called inside the lambda and thus runs starved too.
  ExpectEachSurvivesStarvation({
      {"PatBlt", [&] { return !PatBlt(dc, 0, 0, 64, 64, PATCOPY); }},
      {"BitBlt", [&] { return !BitBlt(dc, 0, 0, 64, 64, source, 0, 0, SRCCOPY); }},
      {"StretchBlt", [&] { return !StretchBlt(dc, 0, 0, 64, 64, source, 0, 0, 32, 32, SRCCOPY); }},
      {"GetDIBits",
       [&] { return GetDIBits(dc, sourceBitmap, 0, 64, bits.data(), &info, DIB_RGB_COLORS) == 0; }},
      {"SetDIBits",
       [&] { return SetDIBits(dc, sourceBitmap, 0, 64, bits.data(), &info, DIB_RGB_COLORS) == 0; }},
      {"StretchDIBits",
       [&] {
         return StretchDIBits(dc, 0, 0, 64, 64, 0, 0, 64, 64, bits.data(), &info, DIB_RGB_COLORS,
                              SRCCOPY) == 0;
       }},
      {"SetDIBitsToDevice",
       [&] {
         return SetDIBitsToDevice(dc, 0, 0, 64, 64, 0, 0, 0, 64, bits.data(), &info,
                                  DIB_RGB_COLORS) == 0;
       }},
      {"CreateDIBitmap",
       [&] {
         // CBM_INIT makes the call fill the new bitmap from bits, so this row covers the
         // conversion as well as the creation.
         return CreateDIBitmap(dc, &info.bmiHeader, CBM_INIT, bits.data(), &info, DIB_RGB_COLORS) ==
                nullptr;
       }},
      {"LineTo", [&] { return !LineTo(dc, 50, 40); }},
      {"Polyline", [&] { return !Polyline(dc, points, 5); }},
      {"Polygon", [&] { return !Polygon(dc, points, 5); }},
      {"Rectangle", [&] { return !Rectangle(dc, 3, 3, 50, 40); }},
      {"RoundRect", [&] { return !RoundRect(dc, 3, 3, 50, 40, 12, 12); }},
      {"Ellipse", [&] { return !Ellipse(dc, 3, 3, 50, 40); }},
      {"PolyBezier", [&] { return !PolyBezier(dc, points, 4); }},
      {"PolyBezierTo", [&] { return !PolyBezierTo(dc, points, 3); }},
      {"Arc", [&] { return !Arc(dc, 2, 2, 60, 50, 60, 0, 0, 60); }},
      {"ArcTo", [&] { return !ArcTo(dc, 2, 2, 60, 50, 0, 0, 60, 60); }},
      {"Pie", [&] { return !Pie(dc, 2, 2, 60, 50, 60, 0, 0, 60); }},
      {"Chord", [&] { return !Chord(dc, 2, 2, 60, 50, 60, 0, 0, 60); }},
      {"AngleArc", [&] { return !AngleArc(dc, 30, 30, 20, 10.0f, 250.0f); }},
      {"SetPixel", [&] { return SetPixel(dc, 3, 3, kRed) == CLR_INVALID; }},
      {"GetPixel", [&] { return GetPixel(dc, 3, 3) == CLR_INVALID; }},
      {"FillRgn", [&] { return !FillRgn(dc, other, GetSysColorBrush(COLOR_WINDOW)); }},
      {"PaintRgn", [&] { return !PaintRgn(dc, other); }},
      {"FrameRgn", [&] { return !FrameRgn(dc, other, GetSysColorBrush(COLOR_WINDOW), 2, 2); }},
      {"InvertRgn", [&] { return !InvertRgn(dc, other); }},
  });
  // Deleting the DC first frees sourceBitmap from its selection, so that it can be deleted next.
  DeleteDC(source);
  DeleteObject(sourceBitmap);
}

// A DIB section's bits follow what is drawn on it even with no memory to be had.
TEST_F(StarvedGdi, DibSections) {
  // BITMAPINFO declares room for one colour, but an 8-bit section with two colours used needs two
  // directly behind the header. This struct lays them out that way and is passed through a cast.
  // RGBQUAD stores blue first, so entry 1 is red.
  struct {
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 8, 8, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
    RGBQUAD colors[2] = {{0, 0, 0, 0}, {0, 0, 255, 0}};
  } info;
  const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(&info);
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(dc, bitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC sectionDC = CreateCompatibleDC(dc);
  SelectObject(sectionDC, section);
  // Starts as a non-null marker, so that a failed CreateDIBSection must be seen to reset it to
  // null.
  void* made = reinterpret_cast<void*>(1);
  RGBQUAD table[2] = {};
  DIBSECTION ds{};
  const RECT box{0, 0, 4, 4};
  // The FillRect check reads byte 56. The height of 8 is positive, so the rows are stored from the
  // bottom up, 8 bytes each, and the top row starts at 7 * 8 = 56. Its first pixel lies inside the
  // filled box and must hold index 1, the entry expected for the window colour out of black and
  // red.
  ExpectEachSurvivesStarvation({
      {"CreateDIBSection",
       [&] {
         return CreateDIBSection(dc, bitmapInfo, DIB_RGB_COLORS, &made, nullptr, 0) == nullptr;
       },
       [&](bool failed) { return !failed || made == nullptr; }},
      {"GetObjectA", [&] { return GetObjectA(section, sizeof ds, &ds) == 0; }},
      {"GetDIBColorTable", [&] { return GetDIBColorTable(sectionDC, 0, 2, table) == 0; }},
      {"SetDIBColorTable", [&] { return SetDIBColorTable(sectionDC, 0, 2, info.colors) == 0; }},
      {"FillRect", [&] { return !FillRect(sectionDC, &box, GetSysColorBrush(COLOR_WINDOW)); },
       [&](bool failed) { return failed || static_cast<BYTE*>(bits)[56] == 1; }},
      {"GdiFlush", [] { return !GdiFlush(); }},
  });
  // The section is still selected into this DC, so the DC has to go before it.
  DeleteDC(sectionDC);
  DeleteObject(section);
}

TEST_F(StarvedGdi, Text) {
  LOGFONTA logFont{};
  logFont.lfHeight = -13;
  std::strcpy(logFont.lfFaceName, "DejaVu Sans");
  // The font is created and selected while memory is available, so the rows below test the text
  // calls and not the making of the font.
  SelectObject(dc, CreateFontIndirectA(&logFont));
  RECT rect{0, 0, 64, 64};
  TEXTMETRICA metrics{};
  SIZE size{};
  char face[LF_FACESIZE];
  // The failure values avoid valid answers: 0 is an ordinary alignment and an ordinary character
  // spacing, hence GDI_ERROR and 0x80000000. TextOutA is given its length, 12 for "Starved text",
  // while the -1 passed to DrawTextA makes it measure the string. The ampersand there underlines
  // the w, so that row may draw a line as well as glyphs.
  ExpectEachSurvivesStarvation({
      {"TextOutA", [&] { return !TextOutA(dc, 1, 1, "Starved text", 12); }},
      {"ExtTextOutA",
       [&] { return !ExtTextOutA(dc, 1, 1, ETO_OPAQUE, &rect, "Starved", 7, nullptr); }},
      {"DrawTextA",
       [&] { return DrawTextA(dc, "A few &words to wrap", -1, &rect, DT_WORDBREAK) == 0; }},
      {"GetTextMetricsA", [&] { return !GetTextMetricsA(dc, &metrics); }},
      {"GetTextExtentPoint32A", [&] { return !GetTextExtentPoint32A(dc, "Wide", 4, &size); }},
      {"GetTextFaceA", [&] { return GetTextFaceA(dc, sizeof(face), face) == 0; }},
      {"SetTextAlign", [&] { return SetTextAlign(dc, TA_CENTER) == GDI_ERROR; }},
      {"GetTextAlign", [&] { return GetTextAlign(dc) == GDI_ERROR; }},
      {"SetTextCharacterExtra", [&] { return SetTextCharacterExtra(dc, 2) == int(0x80000000); }},
      {"GetTextCharacterExtra", [&] { return GetTextCharacterExtra(dc) == int(0x80000000); }},
  });
}

}  // namespace
}  // namespace quenkar::test_support
