// The system cursors: white shapes outlined in black, 32 x 32, the hot spot where they point.
#include <algorithm>
#include <cmath>

#include "platform/user32/images/image_art.h"
#include "platform/win32/user32_images.h"

namespace quenkar::layer {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kMid = ImageArt::kSize / 2;

// The arrow body; `Outline` gives it its black edge.
void Arrow(ImageArt& art) {
  // Starting at (1, 1) leaves a free column and row at the left and top for the outline, where the
  // hot spot (0, 0) lies.
  art.Pattern(
      1, 1,
      {"#", "##", "###", "####", "#####", "######", "#######", "########", "#########",
       "##########", "######", "###.##", "##..##", "#....##", ".....##", "......##", "......##"},
      kWhite);
}

// A double-headed arrow from (x0, y0) to (x1, y1).
void DoubleArrow(ImageArt& art, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  // The longer axis distance, not the true length: from (6, 6) to (26, 26) it is 20, so one step
  // moves a whole pixel on both axes. The two ends must differ, or the division below is by zero.
  const double length = std::max(std::abs(dx), std::abs(dy));
  const double ux = dx / length, uy = dy / length;  // along, in "pixel steps"
  const double px = -uy, py = ux;                   // across
  art.Line(x0, y0, x1, y1, 1.6, kWhite);
  for (int end = 0; end < 2; ++end) {
    const double tx = end ? x1 : x0, ty = end ? y1 : y0;
    // Points from this end's tip back along the shaft, so the same formula serves both heads.
    const double sx = end ? -ux : ux, sy = end ? -uy : uy;
    // For the line from (3, 16) to (29, 16) the first head has its tip at (3, 16) and its base
    // corners at (8, 20) and (8, 12).
    art.Polygon({{tx, ty},
                 {tx + 5 * sx + 4 * px, ty + 5 * sy + 4 * py},
                 {tx + 5 * sx - 4 * px, ty + 5 * sy - 4 * py}},
                kWhite);
  }
}

// Carries its own black border in the pattern, so it is drawn after Outline has run on the rest.
void SmallHourglass(ImageArt& art, int left, int top) {
  art.Pattern(
      left, top,
      {"#######", "#ooooo#", ".#ooo#.", "..#o#..", "..#o#..", ".#ooo#.", "#ooooo#", "#######"},
      kBlack, kWhite);
}

// Paints the shape for `id` and returns its hot spot. White shapes are painted first and outlined
// next; black details that need no edge follow. An unknown id paints nothing and returns (-1, -1).
POINT DrawCursor(ImageArt& art, WORD id) {
  switch (id) {
    case 32512:  // IDC_ARROW
      Arrow(art);
      art.Outline(kBlack);
      return {0, 0};
    case 32513:  // IDC_IBEAM
      art.Rect(kMid - 1, 8, kMid, 24, kBlack);
      art.Rect(kMid - 4, 7, kMid - 1, 8, kBlack);
      art.Rect(kMid, 7, kMid + 3, 8, kBlack);
      art.Rect(kMid - 4, 24, kMid - 1, 25, kBlack);
      art.Rect(kMid, 24, kMid + 3, 25, kBlack);
      // The hot spot lies on the stem, whose left edge is kMid - 1.
      return {kMid - 1, kMid};
    case 32514:  // IDC_WAIT
      // The two triangles meet at (16, 16), the waist of the glass and also the hot spot.
      art.Polygon({{8, 4}, {24, 4}, {16, 16}}, kWhite);
      art.Polygon({{16, 16}, {24, 28}, {8, 28}}, kWhite);
      art.Outline(kBlack);
      // The sand goes in after the outline, onto the finished lower half.
      art.Polygon({{13, 22}, {19, 22}, {21, 27}, {11, 27}}, kBlack);
      return {kMid, kMid};
    case 32515:  // IDC_CROSS
      art.Rect(kMid - 1, 4, kMid, 28, kBlack);
      art.Rect(4, kMid - 1, 28, kMid, kBlack);
      return {kMid - 1, kMid - 1};
    case 32516:  // IDC_UPARROW
      art.Polygon({{16, 2}, {24, 11}, {8, 11}}, kWhite);
      art.Rect(14, 11, 18, 28, kWhite);
      art.Outline(kBlack);
      return {kMid, 2};
    case 32642:  // IDC_SIZENWSE
      DoubleArrow(art, 6, 6, 26, 26);
      art.Outline(kBlack);
      return {kMid, kMid};
    case 32643:  // IDC_SIZENESW
      DoubleArrow(art, 26, 6, 6, 26);
      art.Outline(kBlack);
      return {kMid, kMid};
    case 32644:  // IDC_SIZEWE
      DoubleArrow(art, 3, 16, 29, 16);
      art.Outline(kBlack);
      return {kMid, kMid};
    case 32645:  // IDC_SIZENS
      DoubleArrow(art, 16, 3, 16, 29);
      art.Outline(kBlack);
      return {kMid, kMid};
    case 32646:  // IDC_SIZEALL
      // Both arrows are painted before the single Outline call, so the crossing stays open, with
      // no black edge between them.
      DoubleArrow(art, 3, 16, 29, 16);
      DoubleArrow(art, 16, 3, 16, 29);
      art.Outline(kBlack);
      return {kMid, kMid};
    case 32648:  // IDC_NO
      // The white disc of radius 8.5 over the black one of 12 leaves a ring 3.5 thick; the bar
      // then crosses it.
      art.Disc(16, 16, 12, kBlack);
      art.Disc(16, 16, 8.5, kWhite);
      art.Line(9, 9, 23, 23, 4, kBlack);
      // The sign itself is black, so its edge is white, the reverse of the other cursors.
      art.Outline(kWhite);
      return {kMid, kMid};
    case 32649:  // IDC_HAND: a hand pointing up with its index finger
      art.Rect(10, 2, 14, 16, kWhite);
      art.Rect(14, 10, 24, 18, kWhite);
      art.Rect(6, 14, 10, 20, kWhite);
      art.Polygon({{7, 19}, {24, 17}, {22, 28}, {11, 28}}, kWhite);
      art.Outline(kBlack);
      // Short lines that part the fingers, added last so that they get no outline of their own.
      art.Rect(17, 10, 18, 14, kBlack);
      art.Rect(20, 11, 21, 14, kBlack);
      // The top of the index finger, which spans x from 10 to 14 and begins at y = 2.
      return {11, 2};
    case 32650:  // IDC_APPSTARTING
      Arrow(art);
      art.Outline(kBlack);
      SmallHourglass(art, 20, 20);
      return {0, 0};
    case 32651:  // IDC_HELP
      Arrow(art);
      art.Outline(kBlack);
      // The question mark brings its own white rim, which sets it off from the arrow beside it.
      art.Pattern(12, 1,
                  {"..oooo..", ".o####o.", "o##oo##o", ".oo.o##o", "...o##o.", "...o##o.",
                   "....oo..", "...o##o.", "...o##o.", "....oo.."},
                  kBlack, kWhite);
      return {0, 0};
    default:
      return {-1, -1};
  }
}

}  // namespace

std::unique_ptr<IconObject> DrawSystemCursor(WORD id) {
  ImageArt art;
  const POINT hotSpot = DrawCursor(art, id);
  // A negative x is the mark for an unknown id, so no real cursor may have a hot spot left of 0.
  if (hotSpot.x < 0) return nullptr;
  return art.Finish(false, hotSpot);
}

}  // namespace quenkar::layer
