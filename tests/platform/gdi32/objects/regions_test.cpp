// The region objects: shapes, combinations and queries against the documented results, and the
// region painting calls on a memory canvas.
#include <gtest/gtest.h>

#include "platform/win32.h"
#include "tests/support/memory_canvas.h"

namespace {

using quenkar::test_support::MemoryCanvas;

// Checks region objects by their results: the kind each call returns, the bounding box from Box
// and the pixel map from Picture. Shapes are compared with what the matching drawing calls fill on
// a memory canvas, so regions and drawing must agree on every pixel there. The last tests paint
// through regions and clip a DC with them, and compare the canvas with a drawn pattern. Boxes and
// pictures share one convention: left and top edges belong to a shape, right and bottom edges
// don't.
RECT Box(HRGN region) {
  RECT box{};
  GetRgnBox(region, &box);
  return box;
}

// The region's pixels inside (0, 0, w, h), '#' in and '.' out.
std::string Picture(HRGN region, int w, int h) {
  // Each row ends in a newline, so the result lines up with the string literals in the tests and
  // with the canvas's own Picture.
  std::string out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out += PtInRegion(region, x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(Regions, CombineModesGiveTheDocumentedKindsAndBoxes) {
  // The kind is CombineRgn's return value and the box is the bounds of the result, which for a
  // complex region also takes in its gaps.
  struct Case {
    int mode;
    int kind;
    RECT box;
  };
  // a = (0, 0, 10, 10), b = (5, 0, 15, 10): side by side with an overlap.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {5, 0, 10, 10}},  {RGN_OR, SIMPLEREGION, {0, 0, 15, 10}},
      {RGN_XOR, COMPLEXREGION, {0, 0, 15, 10}}, {RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}},
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}},
  };
  // XOR leaves the strips 0 to 5 and 10 to 15, hence a complex region whose box still spans 0 to
  // 15. OR joins both into one rectangle, AND keeps 5 to 10 and DIFF keeps 0 to 5.
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 0, 15, 10);
  // CombineRgn writes into an existing region and doesn't create one, so an empty rectangle serves
  // as the destination.
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind) << c.mode;
    const RECT box = Box(result);
    EXPECT_TRUE(EqualRect(&box, &c.box)) << c.mode;
  }
  // An empty result is a success with its own kind, NULLREGION, and differs from ERROR.
  EXPECT_EQ(CombineRgn(result, a, a, RGN_DIFF), NULLREGION);
  EXPECT_EQ(GetRgnBox(result, nullptr), ERROR);
  const RECT empty = Box(result);
  EXPECT_TRUE(IsRectEmpty(&empty));
  // The destination may be a source.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(a, CreateRectRgn(0, 0, 15, 10)));
  // An unknown mode and a missing second source both fail.
  EXPECT_EQ(CombineRgn(result, a, b, 9), ERROR);
  EXPECT_EQ(CombineRgn(result, a, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(GetObjectType(a), DWORD(OBJ_REGION));
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_EQ(OffsetRgn(a, 1, 1), ERROR);  // deleted
  DeleteObject(b);
  DeleteObject(result);
}

TEST(Regions, QueriesAndMoves) {
  // The corners are put in order, so this is the region from (0, 0) to (10, 10).
  HRGN region = CreateRectRgn(10, 10, 0, 0);  // corners in either order
  EXPECT_TRUE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, 10, 5));  // right and bottom edges are outside
  const RECT overlapping{8, 8, 20, 20};
  // Starts at x = 10, the region's excluded right edge, so the two touch without sharing a pixel.
  const RECT outside{10, 0, 20, 10};
  // Read as (8, 8, 20, 20) once its corners are put in order, so it overlaps like the first one.
  const RECT inverted{20, 20, 8, 8};
  EXPECT_TRUE(RectInRegion(region, &overlapping));
  EXPECT_TRUE(RectInRegion(region, &inverted));
  EXPECT_FALSE(RectInRegion(region, &outside));
  EXPECT_EQ(OffsetRgn(region, 5, -5), SIMPLEREGION);
  const RECT moved = Box(region);
  const RECT expected{5, -5, 15, 5};
  EXPECT_TRUE(EqualRect(&moved, &expected));
  // Replaces the shape behind the same handle; nothing of the moved rectangle remains.
  EXPECT_TRUE(SetRectRgn(region, 1, 2, 3, 4));
  const RECT set = Box(region);
  const RECT setExpected{1, 2, 3, 4};
  EXPECT_TRUE(EqualRect(&set, &setExpected));
  EXPECT_TRUE(SetRectRgn(region, 0, 0, 0, 0));
  // A zero offset changes nothing and serves to ask for the kind.
  EXPECT_EQ(OffsetRgn(region, 0, 0), NULLREGION);
  DeleteObject(region);
}

TEST(Regions, ShapesCoverThePixelsTheirDrawingFills) {
  HRGN ellipse = CreateEllipticRgn(0, 0, 8, 8);
  EXPECT_EQ(Picture(ellipse, 8, 8),
            "...##...\n"
            ".######.\n"
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            ".######.\n"
            "...##...\n");
  // The same pixels as Ellipse fills with a null pen.
  MemoryCanvas canvas(8, 8);
  // Without a pen only the interior is filled, which is the part a region describes. Both
  // selections stay in force for the polygon further down.
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
  Ellipse(canvas.dc(), 0, 0, 9, 9);  // a null pen draws one pixel less each way
  EXPECT_EQ(canvas.Picture(RGB(0, 0, 0)), Picture(ellipse, 8, 8));

  // The slanted edge is x + y = 8. In row 0, pixel 6 has its centre at (6.5, 0.5), sum 7, and is
  // inside; pixel 7 sums to 8, lies on the edge and is left out.
  const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
  HRGN polygon = CreatePolygonRgn(triangle, 3, ALTERNATE);
  // Pixels whose centres are inside: the one on the slanted edge is not.
  EXPECT_EQ(Picture(polygon, 8, 8),
            "#######.\n"
            "######..\n"
            "#####...\n"
            "####....\n"
            "###.....\n"
            "##......\n"
            "#.......\n"
            "........\n");
  // Wipes the ellipse, whose black pixels would otherwise be counted with the polygon's.
  canvas.Fill(RGB(255, 255, 255));
  Polygon(canvas.dc(), triangle, 3);
  EXPECT_EQ(canvas.Picture(RGB(0, 0, 0)), Picture(polygon, 8, 8));
  // A self-crossing star: the centre is outside by ALTERNATE, inside by WINDING.
  const POINT star[] = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};
  HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
  HRGN winding = CreatePolygonRgn(star, 5, WINDING);
  // The outline goes round the centre twice: an even number of crossings for ALTERNATE, a nonzero
  // winding for WINDING.
  EXPECT_FALSE(PtInRegion(alternate, 5, 5));
  EXPECT_TRUE(PtInRegion(winding, 5, 5));
  EXPECT_EQ(CreatePolygonRgn(star, 5, 7), nullptr);
  // The 4 by 4 corner ellipse cuts off the corner pixel but leaves the middle of each side in
  // place.
  HRGN round = CreateRoundRectRgn(0, 0, 10, 10, 4, 4);
  EXPECT_FALSE(PtInRegion(round, 0, 0));
  EXPECT_TRUE(PtInRegion(round, 5, 0));
  EXPECT_TRUE(PtInRegion(round, 0, 5));
  for (HRGN h : {ellipse, polygon, alternate, winding, round}) DeleteObject(h);
}

TEST(Regions, FillFramePaintAndInvert) {
  MemoryCanvas canvas(8, 6);
  HRGN region = CreateRectRgn(1, 1, 7, 5);
  HRGN hole = CreateRectRgn(3, 2, 5, 4);
  // Leaves a ring: a 6 by 4 rectangle without its 2 by 2 middle. The destination is also the first
  // source.
  CombineRgn(region, region, hole, RGN_DIFF);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  ASSERT_TRUE(FillRgn(canvas.dc(), region, red));
  EXPECT_EQ(canvas.Picture(RGB(255, 0, 0)),
            "........\n"
            ".######.\n"
            ".##..##.\n"
            ".##..##.\n"
            ".######.\n"
            "........\n");
  canvas.Fill(RGB(255, 255, 255));
  HRGN box = CreateRectRgn(0, 0, 8, 6);
  // The width of 2 applies to the left and right sides and the height of 1 to the top and bottom.
  ASSERT_TRUE(FrameRgn(canvas.dc(), box, red, 2, 1));
  EXPECT_EQ(canvas.Picture(RGB(255, 0, 0)),
            "########\n"
            "##....##\n"
            "##....##\n"
            "##....##\n"
            "##....##\n"
            "########\n");
  // The hole lies wholly in the white interior that the frame left, so inverting turns it black.
  ASSERT_TRUE(InvertRgn(canvas.dc(), hole));
  EXPECT_EQ(canvas.At(3, 2), RGB(0, 0, 0));  // white inverted
  // PaintRgn takes the brush selected in the DC, where FillRgn is given one.
  SelectObject(canvas.dc(), red);
  ASSERT_TRUE(PaintRgn(canvas.dc(), hole));
  EXPECT_EQ(canvas.At(4, 3), RGB(255, 0, 0));
  EXPECT_FALSE(FillRgn(canvas.dc(), nullptr, red));
  // The red brush must be out of the DC before the loop deletes it.
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  for (HGDIOBJ h : {HGDIOBJ(region), HGDIOBJ(hole), HGDIOBJ(box), HGDIOBJ(red)}) DeleteObject(h);
}

TEST(ClipRegions, DrawingKeepsToTheClipAndSaveDCKeepsIt) {
  MemoryCanvas canvas(8, 4);
  HDC dc = canvas.dc();
  HRGN clip = CreateRectRgn(2, 0, 6, 4);
  // 0 means that the DC has no clip region of its own, as opposed to an empty one.
  EXPECT_EQ(GetClipRgn(dc, clip), 0);  // none yet
  EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
  // Cutting the middle out makes the clip complex, but its bounds stay (2, 0, 6, 4).
  EXPECT_EQ(ExcludeClipRect(dc, 3, 1, 5, 3), COMPLEXREGION);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
  const RECT expectedBox{2, 0, 6, 4};
  EXPECT_TRUE(EqualRect(&box, &expectedBox));
  const int saved = SaveDC(dc);
  // Narrows the clip to column 2 only. RestoreDC must undo this, or the picture below would show
  // one column instead of the ring.
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 3, 4), SIMPLEREGION);
  RestoreDC(dc, saved);
  const RECT all{0, 0, 8, 4};
  // The fill asks for the whole canvas, so every white pixel left is the clip's doing.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Picture(RGB(0, 0, 0)),
            "..####..\n"
            "..#..#..\n"
            "..#..#..\n"
            "..####..\n");
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  // Copies the clip into an existing region; 1 means that there was one to copy.
  EXPECT_EQ(GetClipRgn(dc, copy), 1);
  EXPECT_TRUE(PtInRegion(copy, 2, 1));
  EXPECT_FALSE(PtInRegion(copy, 3, 1));
  EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);  // removed: the whole bitmap again
  EXPECT_EQ(GetClipRgn(dc, copy), 0);
  // Null stands for "no clip" only when the clip is being replaced; there is nothing to intersect
  // with here.
  EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_TRUE(EqualRect(&box, &all));
  DeleteObject(clip);
  DeleteObject(copy);
}

}  // namespace
