// Mapping modes: the extents each mode sets, the isotropic fit, origins, scaling, LPtoDP and
// DPtoLP, and drawing, clipping, blits and text through a mapping. The display has 96 DPI.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Checks the GDI mapping arithmetic, device = (logical - window origin) * viewport extent / window
// extent + viewport origin, on small memory canvases. The first tests set modes, extents and
// origins and read the numbers back through short helpers that also check that the GDI call
// succeeded. The Mapped fixture then holds a DC with one anisotropic mapping, and its tests
// compare pictures of what was drawn through it. The mapping is state of the DC, so raw pixels are
// read after going back to one unit per pixel and origin zero.
constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// Converts its own copy of the point, since LPtoDP works in place; callers can pass braces such as
// {7, 7}.
POINT ToDevice(HDC dc, POINT p) {
  EXPECT_TRUE(LPtoDP(dc, &p, 1));
  return p;
}

SIZE WindowExt(HDC dc) {
  SIZE s{};
  EXPECT_TRUE(GetWindowExtEx(dc, &s));
  return s;
}

SIZE ViewportExt(HDC dc) {
  SIZE s{};
  EXPECT_TRUE(GetViewportExtEx(dc, &s));
  return s;
}

TEST(MappingModes, EachFixedModeSetsItsUnitAndPointsYUp) {
  struct Case {
    int mode;
    SIZE window, viewport;
    POINT logical, device;
  };
  // Some points force rounding: in MM_LOMETRIC 100 * 96 / 254 is 37.8 and must give 38, negated in
  // y by the negative viewport extent.
  const Case cases[] = {
      {MM_TEXT, {1, 1}, {1, 1}, {5, 7}, {5, 7}},
      {MM_LOMETRIC, {254, 254}, {96, -96}, {100, 100}, {38, -38}},
      {MM_HIMETRIC, {2540, 2540}, {96, -96}, {2540, -1000}, {96, 38}},
      {MM_LOENGLISH, {100, 100}, {96, -96}, {100, -50}, {96, 48}},
      {MM_HIENGLISH, {1000, 1000}, {96, -96}, {1000, 1000}, {96, -96}},
      {MM_TWIPS, {1440, 1440}, {96, -96}, {720, -1440}, {48, 96}},
      {MM_ISOTROPIC, {254, 254}, {96, -96}, {254, 0}, {96, 0}},
  };
  MemoryCanvas canvas(4, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Going back to MM_TEXT makes the previous mode known, so the next call must return MM_TEXT in
    // each round.
    SetMapMode(canvas.dc(), MM_TEXT);
    EXPECT_EQ(SetMapMode(canvas.dc(), c.mode), MM_TEXT);
    EXPECT_EQ(GetMapMode(canvas.dc()), c.mode);
    EXPECT_EQ(WindowExt(canvas.dc()).cx, c.window.cx);
    EXPECT_EQ(WindowExt(canvas.dc()).cy, c.window.cy);
    EXPECT_EQ(ViewportExt(canvas.dc()).cx, c.viewport.cx);
    EXPECT_EQ(ViewportExt(canvas.dc()).cy, c.viewport.cy);
    const POINT d = ToDevice(canvas.dc(), c.logical);
    EXPECT_EQ(d.x, c.device.x);
    EXPECT_EQ(d.y, c.device.y);
  }
  // Numbers outside the known modes are refused with 0, and the mode of the last case stays in
  // force.
  EXPECT_EQ(SetMapMode(canvas.dc(), 0), 0);
  EXPECT_EQ(SetMapMode(canvas.dc(), MM_ANISOTROPIC + 1), 0);
  EXPECT_EQ(GetMapMode(canvas.dc()), MM_ISOTROPIC);
}

TEST(MappingModes, ExtentsChangeOnlyInTheFreeModesAndIsotropicKeepsUnitsSquare) {
  MemoryCanvas canvas(4, 4);
  HDC dc = canvas.dc();
  SIZE previous{};
  SetMapMode(dc, MM_LOENGLISH);
  EXPECT_TRUE(SetWindowExtEx(dc, 7, 7, &previous));  // ignored, still a success
  EXPECT_EQ(previous.cx, 100);
  EXPECT_EQ(WindowExt(dc).cx, 100);

  SetMapMode(dc, MM_ANISOTROPIC);  // keeps the extents it finds
  EXPECT_EQ(WindowExt(dc).cx, 100);
  EXPECT_EQ(ViewportExt(dc).cy, -96);
  // A zero viewport extent would leave DPtoLP dividing by zero, so the call must fail.
  EXPECT_FALSE(SetViewportExtEx(dc, 0, 5, nullptr));
  EXPECT_TRUE(SetViewportExtEx(dc, 300, 50, nullptr));
  EXPECT_EQ(ViewportExt(dc).cx, 300);  // anisotropic keeps what it is given

  struct Case {
    SIZE window, viewport, fitted;
  };
  // The fit takes the smaller of the two scales and keeps each sign. Window (200, 100) and
  // viewport (400, 400) give scales 2 and 4, so 2 wins and the viewport becomes (400, 200).
  const Case cases[] = {
      {{100, 100}, {200, -100}, {100, -100}},
      {{200, 100}, {400, 400}, {400, 200}},
      {{100, 100}, {-50, 80}, {-50, 50}},
      {{10, 20}, {30, 60}, {30, 60}},
  };
  for (const Case& c : cases) {
    SetMapMode(dc, MM_ISOTROPIC);
    // The window goes first, because the viewport is fitted against the window extents in force
    // when it is set.
    EXPECT_TRUE(SetWindowExtEx(dc, c.window.cx, c.window.cy, nullptr));
    EXPECT_TRUE(SetViewportExtEx(dc, c.viewport.cx, c.viewport.cy, nullptr));
    EXPECT_EQ(ViewportExt(dc).cx, c.fitted.cx);
    EXPECT_EQ(ViewportExt(dc).cy, c.fitted.cy);
  }
}

TEST(MappingModes, OriginsMoveAndScaleAndPointsConvertBothWays) {
  MemoryCanvas canvas(4, 4);
  HDC dc = canvas.dc();
  POINT previous{};
  EXPECT_TRUE(SetViewportOrgEx(dc, 10, 20, nullptr));
  EXPECT_TRUE(SetWindowOrgEx(dc, 5, 5, nullptr));
  // Offsets report the origin from before the move: (10, 20) comes back while the viewport origin
  // becomes (11, 19). The window origin goes from (5, 5) to (7, 7), so logical (7, 7) lands on
  // (11, 19).
  EXPECT_TRUE(OffsetViewportOrgEx(dc, 1, -1, &previous));
  EXPECT_EQ(previous.x, 10);
  EXPECT_EQ(previous.y, 20);
  EXPECT_TRUE(OffsetWindowOrgEx(dc, 2, 2, &previous));
  EXPECT_EQ(previous.x, 5);
  EXPECT_TRUE(GetViewportOrgEx(dc, &previous));
  EXPECT_EQ(previous.x, 11);
  EXPECT_EQ(previous.y, 19);
  EXPECT_EQ(ToDevice(dc, {7, 7}).x, 11);
  EXPECT_EQ(ToDevice(dc, {7, 7}).y, 19);

  SetMapMode(dc, MM_ANISOTROPIC);
  EXPECT_TRUE(SetWindowExtEx(dc, 10, 10, nullptr));
  EXPECT_TRUE(SetViewportExtEx(dc, 10, 20, nullptr));
  SIZE before{};
  // Multiplies before dividing: 10 * 3 / 2 = 15 and 20 * 1 / 4 = 5. Dividing 1 by 4 first would
  // give 0 in integers.
  EXPECT_TRUE(ScaleViewportExtEx(dc, 3, 2, 1, 4, &before));
  EXPECT_EQ(before.cy, 20);
  EXPECT_EQ(ViewportExt(dc).cx, 15);
  EXPECT_EQ(ViewportExt(dc).cy, 5);
  EXPECT_FALSE(ScaleWindowExtEx(dc, 1, 0, 1, 1, nullptr));
  EXPECT_TRUE(ScaleWindowExtEx(dc, 2, 1, 1, 1, nullptr));
  EXPECT_EQ(WindowExt(dc).cx, 20);

  POINT points[] = {{7, 7}, {27, -13}, {-100, 50}};
  const POINT original[] = {{7, 7}, {27, -13}, {-100, 50}};
  EXPECT_TRUE(LPtoDP(dc, points, 3));
  EXPECT_EQ(points[1].x, 11 + 15);  // (27 - 7) * 15 / 20
  EXPECT_EQ(points[1].y, 19 - 10);  // (-13 - 7) * 5 / 10
  EXPECT_TRUE(DPtoLP(dc, points, 3));
  // Device points are whole pixels, so the round trip can miss by one. For y = 50 the device
  // offset is (50 - 7) * 5 / 10 = 21.5; as 21 or 22 it comes back as 49 or 51.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(points[i].x, original[i].x, 1);
    EXPECT_NEAR(points[i].y, original[i].y, 1);
  }
  EXPECT_FALSE(LPtoDP(dc, nullptr, 1));
  EXPECT_FALSE(DPtoLP(dc, points, -1));
}

TEST(MappingModes, SaveDCKeepsTheMappingAndRestoreDCBringsItBack) {
  MemoryCanvas canvas(4, 4);
  HDC dc = canvas.dc();
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_TWIPS);
  SetViewportOrgEx(dc, 3, 3, nullptr);
  EXPECT_TRUE(RestoreDC(dc, saved));
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  // Needs both parts restored: a twip is less than a pixel, and the origin of 3 would shift the
  // result.
  EXPECT_EQ(ToDevice(dc, {1, 1}).x, 1);
}

// An 8 x 8 canvas whose logical unit is 2 x 2 pixels, y up, logical (0, 0) at pixel (4, 4).
class Mapped : public ::testing::Test {
 protected:
  // The mode comes first, because a fixed mode ignores new extents. Logical (x, y) then lands on
  // pixel (4 + 2x, 4 - 2y).
  Mapped() : canvas_(8, 8) {
    SetMapMode(dc(), MM_ANISOTROPIC);
    SetWindowExtEx(dc(), 1, 1, nullptr);
    SetViewportExtEx(dc(), 2, -2, nullptr);
    SetViewportOrgEx(dc(), 4, 4, nullptr);
  }
  HDC dc() const { return canvas_.dc(); }
  // The pixels, read in device units; the mapping stays as it was.
  std::string Picture(COLORREF color) {
    // RestoreDC with -1 undoes the latest save, which is this one. SetMapMode leaves the origin
    // alone, so it is zeroed separately.
    SaveDC(dc());
    SetMapMode(dc(), MM_TEXT);
    SetViewportOrgEx(dc(), 0, 0, nullptr);
    std::string picture = canvas_.Picture(color);
    RestoreDC(dc(), -1);
    return picture;
  }
  MemoryCanvas canvas_;
};

TEST_F(Mapped, FillRectCoversTheDeviceRectangleOfItsLogicalCorners) {
  HBRUSH red = CreateSolidBrush(kRed);
  // The corners map to (4, 4) and (6, 2). The mapped top lies below the mapped bottom, so the
  // edges have to be put in order before rows 2 and 3 can be filled.
  const RECT r{0, 0, 1, 1};
  EXPECT_TRUE(FillRect(dc(), &r, red));
  DeleteObject(red);
  EXPECT_EQ(Picture(kRed),
            "........\n"
            "........\n"
            "....##..\n"
            "....##..\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST_F(Mapped, PenWidthsAreLogicalAndShapesMapTheirCorners) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HGDIOBJ old = SelectObject(dc(), pen);
  SelectObject(dc(), GetStockObject(NULL_BRUSH));
  MoveToEx(dc(), -2, 1, nullptr);
  EXPECT_TRUE(LineTo(dc(), 1, 1));
  POINT position{};
  GetCurrentPositionEx(dc(), &position);  // the current position stays logical
  EXPECT_EQ(position.x, 1);
  const std::string line = Picture(kRed);
  int thick = 0;
  // A picture row is eight characters and a newline, so 9 * y + 3 is column 3 of row y.
  for (int y = 0; y < 8; ++y) thick += line[std::size_t(9 * y + 3)] == '#';
  EXPECT_EQ(thick, 2);  // one logical unit is two pixels across

  SelectObject(dc(), GetStockObject(BLACK_PEN));
  // In pixels this is the whole canvas, so the white fill wipes the red line before the next
  // picture.
  const RECT all{-2, 2, 2, -2};
  HBRUSH white = CreateSolidBrush(kWhite);
  FillRect(dc(), &all, white);
  DeleteObject(white);
  SelectObject(dc(), old);
  DeleteObject(pen);
  SelectObject(dc(), GetStockObject(BLACK_BRUSH));
  SelectObject(dc(), GetStockObject(NULL_PEN));
  // The corners map to (2, 2) and (6, 6). The right and bottom edges are left out, and without a
  // pen the shape loses one more pixel each way, which leaves 3 x 3.
  EXPECT_TRUE(Rectangle(dc(), -1, 1, 1, -1));  // y up: top is the larger value
  EXPECT_EQ(Picture(RGB(0, 0, 0)),
            "........\n"
            "........\n"
            "..###...\n"
            "..###...\n"
            "..###...\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST_F(Mapped, BlitsScaleALogicalRectangleOfTheSource) {
  // The source DC stays in MM_TEXT, so its rectangle is in pixels. The destination size (2, -2)
  // maps to 4 by 4 pixels, both positive, so nothing is mirrored.
  MemoryCanvas source(2, 2, kWhite);
  SetPixel(source.dc(), 0, 0, kRed);
  SetPixel(source.dc(), 1, 1, kRed);
  // Logical (-2, 2) is the top-left pixel; two units down are -2 in y.
  EXPECT_TRUE(StretchBlt(dc(), -2, 2, 2, -2, source.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(Picture(kRed),
            "##......\n"
            "##......\n"
            "..##....\n"
            "..##....\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST_F(Mapped, ClipRectanglesAreLogicalAndGetClipBoxAnswersInLogicalUnits) {
  EXPECT_NE(IntersectClipRect(dc(), 0, 0, 2, 2), ERROR);
  RECT box{};
  // The box comes back in ascending logical order, top 0 and bottom 2, although y points up.
  EXPECT_EQ(GetClipBox(dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 2);
  EXPECT_EQ(box.bottom, 2);
  HBRUSH red = CreateSolidBrush(kRed);
  const RECT everything{-10, 10, 10, -10};
  FillRect(dc(), &everything, red);
  DeleteObject(red);
  EXPECT_EQ(Picture(kRed),
            "....####\n"
            "....####\n"
            "....####\n"
            "....####\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST(MappingModes, BrushPatternsStayAlignedToTheDeviceWhateverTheOrigins) {
  HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, kRed);
  MemoryCanvas plain(16, 4), moved(16, 4);
  // With the origin at (3, 1) both rectangles cover the same pixels. A hatch anchored to the
  // logical origin would shift and make the pictures differ.
  const RECT device{0, 0, 16, 4}, logical{-3, -1, 13, 3};
  FillRect(plain.dc(), &device, hatch);
  SetViewportOrgEx(moved.dc(), 3, 1, nullptr);
  FillRect(moved.dc(), &logical, hatch);
  SetViewportOrgEx(moved.dc(), 0, 0, nullptr);
  EXPECT_EQ(moved.Picture(kRed), plain.Picture(kRed));
  DeleteObject(hatch);
}

TEST(MappedText, FontHeightsAreLogicalAndMetricsComeBackInLogicalUnits) {
  MemoryCanvas canvas(200, 80);
  HDC dc = canvas.dc();
  HFONT font = CreateFontA(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA plain{};
  SIZE plainExtent{};
  GetTextMetricsA(dc, &plain);
  GetTextExtentPoint32A(dc, "Wide", 4, &plainExtent);

  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, 3, 3, nullptr);
  TEXTMETRICA mapped{};
  SIZE mappedExtent{};
  GetTextMetricsA(dc, &mapped);
  GetTextExtentPoint32A(dc, "Wide", 4, &mappedExtent);
  // The font is three times as large in pixels but measured in units of three pixels, so the
  // numbers match apart from rounding.
  EXPECT_NEAR(mapped.tmHeight, plain.tmHeight, 1);
  EXPECT_NEAR(mappedExtent.cx, plainExtent.cx, 2);

  SetTextColor(dc, kRed);
  EXPECT_TRUE(TextOutA(dc, 2, 2, "Wide", 4));
  SetMapMode(dc, MM_TEXT);
  // The bounds start inverted, so if no pure red pixel is found the height and right edge checks
  // fail.
  int top = 80, bottom = -1, right = -1;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 200; ++x)
      if (canvas.At(x, y) == kRed) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        right = std::max(right, x);
      }
  EXPECT_GE(top, 6);                                // the text starts at device (6, 6)
  EXPECT_GE(bottom - top + 1, 2 * plain.tmAscent);  // three times the size, roughly
  EXPECT_GE(right, 6 + 2 * plainExtent.cx);
  SelectObject(dc, old);
  DeleteObject(font);
}

}  // namespace
}  // namespace quenkar::test_support
