/*
 * Turns a pen into plain drawing values and rasterises line segments with them. PenPaint::For
 * reads the pen and the DC's colours, background mode and mix once, and the result then serves any
 * number of DrawSegment calls. Those step along the line for a one-pixel pen or test distances for
 * a wide one. Both ways plot through PlotPen, which clips and mixes, and grow the caller's damage
 * box without reporting it.
 */
#include "platform/gdi32/draw/pen_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/pen_object.h"

namespace quenkar::layer {

namespace {

// On and off run lengths of the styled cosmetic pens, starting with "on".
struct DashPattern {
  std::array<int, 6> runs{};
  // Zero means a solid line; otherwise the count is even, so that the pattern repeats with "on"
  // after "off".
  int count = 0;
};

DashPattern DashesOf(UINT style) {
  switch (style) {
    case PS_DASH:
      return {{18, 6}, 2};
    case PS_DOT:
      return {{3, 3}, 2};
    case PS_DASHDOT:
      return {{9, 6, 3, 6}, 4};
    case PS_DASHDOTDOT:
      return {{9, 3, 3, 3, 3, 3}, 6};
    default:
      return {};
  }
}

// Whether step k of a styled line is a dash pixel.
bool DashOn(const DashPattern& dashes, long long k) {
  // Needs a pattern with runs: with a count of 0 the period would be 0 and the remainder below a
  // division by zero.
  int period = 0;
  for (int i = 0; i < dashes.count; ++i) period += dashes.runs[std::size_t(i)];
  // For PS_DASHDOT the period is 24, so step 40 gives 16; less the runs of 9 and 6 that leaves 1,
  // inside the third run, which is on.
  long long at = k % period;
  for (int i = 0; i < dashes.count; ++i) {
    if (at < dashes.runs[std::size_t(i)]) return i % 2 == 0;
    at -= dashes.runs[std::size_t(i)];
  }
  return true;
}

// nearest(n / d) for d > 0, exact halves toward minus infinity.
long long Nearest(long long n, long long d) {
  // Rounding down (2n + d - 1) / 2d sends halves downward: 5/2 gives 11/4, so 2, and -5/2 gives
  // -9/4, so -3. Division truncates toward zero, hence the correction for negative remainders.
  const long long num = 2 * n + d - 1, den = 2 * d;
  const long long q = num / den;
  return (num % den != 0 && num < 0) ? q - 1 : q;
}

// Plots one pixel per step along the longer axis and works out the other coordinate afresh from k,
// so no error builds up and clipped steps can be skipped. From (0,0) to (5,2) the columns 0 to 4
// get rows 0, 0, 1, 1, 2.
void CosmeticSegment(Canvas& c, const PenPaint& pen, POINT from, POINT to, RECT& damage) {
  const long long dx = (long long)to.x - from.x, dy = (long long)to.y - from.y;
  // A segment without length lights nothing, and its step count would be a zero divisor below.
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long minor = xMajor ? dy : dx;
  const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const long long start = xMajor ? from.x : from.y;
  // Only the steps whose major coordinate lies in the clip can light a pixel.
  const long long low = xMajor ? c.clipBounds.left : c.clipBounds.top;
  const long long high = (xMajor ? c.clipBounds.right : c.clipBounds.bottom) - 1;
  // Going backwards the major coordinate is start - k, so the clip's ends swap roles: from 10 with
  // columns 0 to 7 visible, k runs from 3 to 10.
  long long k0 = majorStep > 0 ? low - start : start - high;
  long long k1 = majorStep > 0 ? high - start : start - low;
  k0 = std::max<long long>(k0, 0);
  // Stopping at steps - 1 is what leaves out the end point.
  k1 = std::min<long long>(k1, steps - 1);
  const DashPattern dashes = DashesOf(pen.style);
  for (long long k = k0; k <= k1; ++k) {
    const long long m = start + k * majorStep;
    const long long n = (xMajor ? from.y : from.x) + Nearest(k * minor, steps);
    const int x = int(xMajor ? m : n), y = int(xMajor ? n : m);
    if (dashes.count && !DashOn(dashes, k)) {
      if (pen.opaqueGaps) PlotPen(c, pen, x, y, pen.background);
    } else {
      PlotPen(c, pen, x, y, pen.color);
    }
  }
  // The box covers the whole segment within the clip bounds, not just the pixels plotted.
  Grow(damage, Intersection(RECT{std::min(from.x, to.x), std::min(from.y, to.y),
                                 std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1},
                            c.clipBounds));
}

// Pixels whose centre lies within width / 2 of the segment; for even widths the test point is
// moved half a pixel so that the stroke is exactly `width` pixels across.
void WideSegment(Canvas& c, const PenPaint& pen, POINT from, POINT to, RECT& damage) {
  const int w = pen.width;
  // With width 2 on a horizontal line at row 0, the shift puts rows -1 and 0 both half a pixel
  // away and the strict test below keeps just those two; width 3 needs no shift and keeps rows -1
  // to 1.
  const double half = w / 2.0, shift = (w % 2 == 0) ? 0.5 : 0.0;
  const RECT box =
      Intersection(RECT{std::min(from.x, to.x) - w, std::min(from.y, to.y) - w,
                        std::max(from.x, to.x) + w + 1, std::max(from.y, to.y) + w + 1},
                   c.clipBounds);
  const double ax = from.x, ay = from.y, bx = to.x, by = to.y;
  const double vx = bx - ax, vy = by - ay, length2 = vx * vx + vy * vy;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const double px = x + shift - ax, py = y + shift - ay;
      // The nearest point of the segment, as a fraction of its length. Clamping it makes the ends
      // round, and a segment without length becomes a disc.
      double t = length2 > 0 ? (px * vx + py * vy) / length2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = px - t * vx, ey = py - t * vy;
      const double d2 = ex * ex + ey * ey;
      if (w % 2 ? d2 <= half * half : d2 < half * half) PlotPen(c, pen, x, y, pen.color);
    }
  }
  Grow(damage, box);
}

}  // namespace

PenPaint PenPaint::For(const Canvas& canvas, HPEN pen) {
  PenPaint paint;
  const PenObject* object = SelectedObject<PenObject>(pen);
  // The default paint is invisible, so DrawSegment returns at once for it.
  if (!object || !canvas.dc || object->Style() == PS_NULL) return paint;
  const DCAttributes& dc = canvas.dc->state;
  paint.visible = true;
  // A pen's width is a logical length; width 0 and cosmetic pens are one pixel in every mapping.
  const bool cosmetic = object->extended && (object->extended->style & PS_TYPE_MASK) == PS_COSMETIC;
  long long width = object->Width();
  if (canvas.mapping && width > 0 && !cosmetic)
    width = std::min<long long>(DeviceLengthX(*canvas.mapping, width), PenObject::kMaxPenWidth);
  // A width scaled down to 0 still draws one pixel.
  paint.width = std::max(int(width), 1);
  paint.style = paint.width > 1 ? UINT(PS_SOLID) : object->Style();  // wide dashes draw solid
  // Read from the object, since paint.style may just have been replaced by PS_SOLID.
  paint.insideFrame = object->Style() == PS_INSIDEFRAME;
  paint.color =
      ColorToPixel(object->dcPen ? dc.dcPenColor : object->logPen.lopnColor, canvas.monochrome);
  paint.background = ColorToPixel(dc.bkColor, canvas.monochrome);
  paint.opaqueGaps = dc.bkMode == OPAQUE;
  paint.rop2 = dc.rop2;
  return paint;
}

// The colour is a parameter because dash gaps are plotted in the background colour through the
// same mix.
void PlotPen(Canvas& canvas, const PenPaint& pen, int x, int y, std::uint32_t color) {
  PlotPixel(canvas, x, y, color, pen.rop2);
}

void DrawSegment(Canvas& canvas, const PenPaint& pen, POINT from, POINT to, RECT& damage) {
  if (!pen.visible || canvas.Empty()) return;
  if (pen.Wide())
    WideSegment(canvas, pen, from, to, damage);
  else
    CosmeticSegment(canvas, pen, from, to, damage);
}

}  // namespace quenkar::layer
