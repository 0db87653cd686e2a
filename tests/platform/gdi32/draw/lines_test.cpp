// LineTo, Polyline and the pens: pixel positions, styles and gap colours, widths, mixes.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Draws lines on small memory canvases and compares the result pixel by pixel, mostly as text
// pictures where '#' marks the colour passed to Picture. The usual path is to select a pen, set
// the current position, draw, read the canvas back, then put another pen in before deleting the
// test's own. Canvases are white unless a colour is given, and a fresh DC supplies a black pen,
// position (0, 0) and opaque background mode, which several tests rely on.
constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

// The line runs from `from`, set with MoveToEx, to `to`, given to LineTo. The picture lists the
// rows top first, each ended by a newline.
struct LineCase {
  POINT from, to;
  const char* picture;  // 5 x 4, '#' drawn
};

class CosmeticLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CosmeticLines, LightTheGridIntersectionPixels) {
  MemoryCanvas canvas(5, 4);
  // Width 0 asks for a pen one pixel wide whatever the mapping.
  HPEN pen = CreatePen(PS_SOLID, 0, kRed);
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  MoveToEx(canvas.dc(), GetParam().from.x, GetParam().from.y, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc(), GetParam().to.x, GetParam().to.y));
  EXPECT_EQ(canvas.Picture(kRed), GetParam().picture);
  // The position moves to the end point even though that pixel is not drawn, so the next LineTo
  // starts there.
  POINT now{};
  GetCurrentPositionEx(canvas.dc(), &now);
  EXPECT_EQ(now.x, GetParam().to.x);
  EXPECT_EQ(now.y, GetParam().to.y);
  SelectObject(canvas.dc(), old);
  DeleteObject(pen);
}

// The end pixel is left out, so a line of length zero draws nothing. From (0, 0) to (3, 1) the
// ideal y is 1/3 at x = 1 and 2/3 at x = 2, which round to 0 and 1. From (0, 0) to (2, 1) x = 1
// falls exactly halfway and takes the upper row, and so does the reversed line. The last case
// fills column 4 too because its end lies far beyond the canvas.
INSTANTIATE_TEST_SUITE_P(Lines, CosmeticLines,
                         ::testing::Values(LineCase{{0, 0}, {3, 1}, "##...\n..#..\n.....\n.....\n"},
                                           LineCase{{0, 0}, {2, 1}, "##...\n.....\n.....\n.....\n"},
                                           LineCase{{2, 1}, {0, 0}, ".#...\n..#..\n.....\n.....\n"},
                                           LineCase{{0, 0}, {0, 0}, ".....\n.....\n.....\n.....\n"},
                                           LineCase{{0, 0}, {4, 0}, "####.\n.....\n.....\n.....\n"},
                                           LineCase{{4, 3}, {4, 0}, ".....\n....#\n....#\n....#\n"},
                                           LineCase{{0, 0}, {3, 3}, "#....\n.#...\n..#..\n.....\n"},
                                           LineCase{{3, 0}, {0, 3}, "...#.\n..#..\n.#...\n.....\n"},
                                           LineCase{{0, 0}, {1, 3}, "#....\n#....\n.#...\n.....\n"},
                                           LineCase{{-100000000, 2},
                                                    {100000000, 2},
                                                    ".....\n.....\n#####\n....."
                                                    "\n"}));

TEST(Lines, FreshDCDrawsFromTheOrigin) {
  MemoryCanvas canvas(3, 1);
  LineTo(canvas.dc(), 2, 0);
  EXPECT_EQ(canvas.Picture(RGB(0, 0, 0)), "##.\n");
}

TEST(Lines, NullPenMovesWithoutDrawing) {
  MemoryCanvas canvas(3, 1);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  EXPECT_TRUE(LineTo(canvas.dc(), 2, 0));
  // Asking for white shows that all three pixels still have the canvas's initial colour.
  EXPECT_EQ(canvas.Picture(kWhite), "###\n");
  POINT now{};
  GetCurrentPositionEx(canvas.dc(), &now);
  EXPECT_EQ(now.x, 2);
}

TEST(Lines, DashedPensFillGapsWithTheBackgroundWhenOpaque) {
  MemoryCanvas canvas(30, 2, RGB(0, 0, 255));
  HPEN pen = CreatePen(PS_DASH, 1, kRed);
  SelectObject(canvas.dc(), pen);
  // Row 0 is drawn opaque, so its gaps turn green; row 1 is drawn transparent, so its gaps keep
  // the blue canvas.
  SetBkColor(canvas.dc(), RGB(0, 255, 0));
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 30, 0);
  SetBkMode(canvas.dc(), TRANSPARENT);
  MoveToEx(canvas.dc(), 0, 1, nullptr);
  LineTo(canvas.dc(), 30, 1);
  for (int x = 0; x < 30; ++x) {
    // A dash is 18 pixels and a gap 6: x = 17 is red, x = 18 starts the gap and x = 24 starts the
    // next dash, which the 30 columns are wide enough to show.
    const bool dash = x % 24 < 18;
    EXPECT_EQ(canvas.At(x, 0), dash ? kRed : RGB(0, 255, 0)) << x;
    EXPECT_EQ(canvas.At(x, 1), dash ? kRed : RGB(0, 0, 255)) << x;
  }
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(Lines, EveryStyleHasItsOwnRhythm) {
  // Each picture is 24 pixels long, a whole number of periods: four times 3 on and 3 off for dots,
  // or 9 on, 6 off, 3 on, 6 off for dash-dot.
  const struct {
    int style;
    const char* picture;
  } cases[] = {
      {PS_DOT, "###...###...###...###...\n"},
      {PS_DASHDOT, "#########......###......\n"},
      {PS_DASHDOTDOT, "#########...###...###...\n"},
      {PS_SOLID, "########################\n"},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas(24, 1);
    HPEN pen = CreatePen(c.style, 1, kRed);
    SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 24, 0);
    EXPECT_EQ(canvas.Picture(kRed), c.picture) << c.style;
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(Lines, WidePensHaveTheirWidthAndCoverTheEnd) {
  for (int width : {2, 3, 4, 5}) {
    MemoryCanvas canvas(20, 20);
    HPEN pen = CreatePen(PS_DASH, width, kRed);  // wide dashes draw solid
    SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), 4, 10, nullptr);
    LineTo(canvas.dc(), 15, 10);
    int across = 0;
    // Column 10 is at least 5 pixels from either end, out of reach of the round caps, so the count
    // is the pen's width alone.
    for (int y = 0; y < 20; ++y) across += canvas.At(10, y) == kRed;
    EXPECT_EQ(across, width);
    for (int x = 5; x < 15; ++x) EXPECT_EQ(canvas.At(x, 10), kRed) << width << " " << x;
    EXPECT_EQ(canvas.At(15, 10), kRed);  // round end
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(Lines, MixModesCombinePenAndDestination) {
  // The pen is F0 0F 33 and the destination 3C in each channel. Masking gives F0 & 3C = 30, 0F &
  // 3C = 0C and 33 & 3C = 30; merging gives FC, 3F and 3F.
  const struct {
    int mode;
    COLORREF expected;
  } cases[] = {
      {R2_COPYPEN, RGB(0xF0, 0x0F, 0x33)},
      {R2_XORPEN, RGB(0xF0 ^ 0x3C, 0x0F ^ 0x3C, 0x33 ^ 0x3C)},
      {R2_NOT, RGB(0xC3, 0xC3, 0xC3)},
      {R2_MASKPEN, RGB(0x30, 0x0C, 0x30)},
      {R2_MERGEPEN, RGB(0xFC, 0x3F, 0x3F)},
      {R2_NOP, RGB(0x3C, 0x3C, 0x3C)},
      {R2_BLACK, RGB(0, 0, 0)},
      {R2_WHITE, RGB(255, 255, 255)},
      {R2_NOTCOPYPEN, RGB(0x0F, 0xF0, 0xCC)},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas(2, 1, RGB(0x3C, 0x3C, 0x3C));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xF0, 0x0F, 0x33));
    SelectObject(canvas.dc(), pen);
    SetROP2(canvas.dc(), c.mode);
    LineTo(canvas.dc(), 1, 0);
    EXPECT_EQ(canvas.At(0, 0), c.expected) << c.mode;
    // The end pixel is excluded, so it keeps the destination colour in every mode, even R2_WHITE.
    EXPECT_EQ(canvas.At(1, 0), RGB(0x3C, 0x3C, 0x3C));
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(Lines, PolylineJoinsPointsWithoutUsingThePosition) {
  MemoryCanvas canvas(4, 3);
  // Parks the position away from the first point, so that both using it and changing it would
  // show.
  MoveToEx(canvas.dc(), 3, 2, nullptr);
  // The last point lies one row below the canvas, so the excluded end pixel is out of sight and
  // column 3 is drawn in full.
  const POINT points[] = {{0, 0}, {3, 0}, {3, 3}};
  EXPECT_TRUE(Polyline(canvas.dc(), points, 3));
  EXPECT_EQ(canvas.Picture(RGB(0, 0, 0)), "####\n...#\n...#\n");
  POINT now{};
  GetCurrentPositionEx(canvas.dc(), &now);
  EXPECT_EQ(now.x, 3);
  EXPECT_EQ(now.y, 2);
  // A polyline needs at least two points.
  EXPECT_FALSE(Polyline(canvas.dc(), points, 1));
  EXPECT_FALSE(Polyline(canvas.dc(), nullptr, 3));
}

TEST(Lines, DCPenDrawsInTheDCsPenColour) {
  MemoryCanvas canvas(2, 1);
  SelectObject(canvas.dc(), GetStockObject(DC_PEN));
  // The setter returns the previous colour, black on a fresh DC. The new one applies although the
  // pen was selected earlier.
  EXPECT_EQ(SetDCPenColor(canvas.dc(), RGB(0, 0, 255)), RGB(0, 0, 0));
  LineTo(canvas.dc(), 1, 0);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 255));
}

}  // namespace
}  // namespace quenkar::test_support
