// Rectangle, RoundRect, Ellipse and Polygon: outline with the pen, inside with the brush, both
// through the DC's mix.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/draw/brush_paint.h"
#include "platform/gdi32/draw/pen_paint.h"
#include "platform/gdi32/draw/polygon_fill.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/draw/shape_spans.h"

namespace quenkar::layer {

namespace {

// The result is in surface coordinates, where the rest of the drawing works; DrawShape tests it
// for emptiness afterwards, because a box with four distinct edges can still map to nothing.
RECT NormalizedBox(const Canvas& c, int l, int t, int r, int b) {
  return ToSurfaceBox(c, RECT{l, t, r, b});
}

// RoundRect's corner sizes are logical lengths.
int CornerWidth(const Canvas& c, int w) {
  // Without a mapping, logical lengths already are device lengths. The scaled length is capped as
  // a long long, before the cast could overflow an int.
  return c.mapping ? int(std::min<long long>(DeviceLengthX(*c.mapping, w), INT_MAX)) : w;
}
int CornerHeight(const Canvas& c, int h) {
  return c.mapping ? int(std::min<long long>(DeviceLengthY(*c.mapping, h), INT_MAX)) : h;
}

RECT Inset(const RECT& r, int by) {
  return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Paints row spans of `shape` minus `hole` (either may be empty) with the pen colour or the
// brush, limited to the clip's rows.
template <class Paint>
void ForEachRow(const Canvas& c, const ShapeBox& shape, Paint&& paint) {
  // Rows outside the clip are dropped before Row is asked about them. If the two ranges do not
  // meet, top is not below bottom and nothing is painted.
  const int top = std::max<int>(shape.box.top, c.clipBounds.top);
  const int bottom = std::min<int>(shape.box.bottom, c.clipBounds.bottom);
  for (int y = top; y < bottom; ++y) {
    int left, right;
    if (shape.Row(y, left, right)) paint(y, left, right);
  }
}

void PaintPenSpan(Canvas& c, const PenPaint& pen, int y, int x0, int x1) {
  // x0 to x1 is half-open, so the equal ends PaintShape passes for a missing side mean no pixels.
  // Plain R2_COPYPEN stores the pen colour without reading the surface; every other mix needs the
  // pixel already there.
  ForEachSpan(c, y, x0, x1, [&](int a, int b) {
    std::uint32_t* row = c.surface->Row(y);
    for (int x = a; x < b; ++x)
      row[x] =
          pen.rop2 == R2_COPYPEN ? pen.color : KeepColor(c, MixRop2(pen.rop2, pen.color, row[x]));
  });
}

// A shape whose outline is the set of pixels of `outer` not in `inner`, and whose inside is
// `inner`. With `neighbours`, the inside is instead the pixels of `outer` whose four neighbours
// all lie in it, which makes a one-pixel outline.
void PaintShape(Canvas& c, const PenPaint& pen, const BrushPaint& brush, const ShapeBox& outer,
                const ShapeBox* inner) {
  const int rop2 = c.dc->state.rop2;
  ForEachRow(c, outer, [&](int y, int left, int right) {
    // The clamping further down only raises inLeft and lowers inRight, so a range that starts out
    // empty stays empty.
    int inLeft = 1, inRight = 0;  // empty
    if (inner) {
      if (!inner->Row(y, inLeft, inRight)) inRight = inLeft - 1;
    } else {
      int l0, r0, l1, r1;
      // The rows above and below are asked of the shape, not of the clip, so a clip edge cutting
      // through the shape does not grow an outline of its own. In the first and last rows one of
      // them is missing, and the whole row goes to the pen.
      if (outer.Row(y - 1, l0, r0) && outer.Row(y + 1, l1, r1)) {
        // A pixel is inside when its left and right neighbours are in this row and its own column
        // is in both adjacent rows. For a rectangle with columns 0 to 3, that leaves 1 and 2 in
        // the middle rows.
        inLeft = std::max({left + 1, l0, l1});
        inRight = std::min({right - 1, r0, r1});
      }
    }
    inLeft = std::max(inLeft, left);
    inRight = std::min(inRight, right);
    // The inclusive ranges become half-open spans that meet without overlapping. With left 2,
    // right 9 and inside 4 to 7, the pen takes 2-3, the brush 4-7 and the pen 8-9. Painting a
    // pixel twice would show under mixes such as R2_XORPEN.
    if (inLeft <= inRight) {
      PaintBrushSpan(c, brush, y, inLeft, inRight + 1, rop2);
      if (pen.visible) {
        PaintPenSpan(c, pen, y, left, inLeft);
        PaintPenSpan(c, pen, y, inRight + 1, right + 1);
      }
    } else if (pen.visible) {
      PaintPenSpan(c, pen, y, left, right + 1);
    }
  });
}

// The dashed outline of a rectangle: four segments covering each outline pixel once.
void DashedFrame(Canvas& c, const PenPaint& pen, const RECT& box, RECT& damage) {
  // The box is half-open, so its last column and row are right - 1 and bottom - 1. DrawShape comes
  // here only for boxes over one pixel in both directions; in a thinner one, two opposite sides
  // would run over the same pixels.
  const POINT corners[] = {{box.left, box.top},
                           {box.right - 1, box.top},
                           {box.right - 1, box.bottom - 1},
                           {box.left, box.bottom - 1},
                           {box.left, box.top}};
  for (int i = 0; i < 4; ++i) DrawSegment(c, pen, corners[i], corners[i + 1], damage);
}

BOOL DrawShape(HDC hdc, ShapeBox::Kind kind, int l, int t, int r, int b, int cw = 0, int ch = 0) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  Canvas c;
  if (!ResolveCanvas(*dc, c)) return FALSE;
  if (l == r || t == b || c.Empty()) return TRUE;
  const RECT box = NormalizedBox(c, l, t, r, b);
  // Only now are the pen and brush looked at: an empty shape is a success that paints nothing.
  if (IsEmpty(box)) return TRUE;
  cw = CornerWidth(c, cw);
  ch = CornerHeight(c, ch);
  const PenPaint pen = PenPaint::For(c, dc->state.pen);
  const BrushPaint brush = BrushPaint::For(c, dc->state.brush);
  RECT damage = Intersection(box, c.clipBounds);

  if (!pen.visible) {
    // No outline: the inside is one pixel smaller in each direction.
    const RECT smaller{box.left, box.top, box.right - 1, box.bottom - 1};
    // Passing the same shape as outer and inner gives every row wholly to the brush. A null inner
    // would instead hold back a one-pixel border for the pen and leave it unpainted.
    const ShapeBox inside = MakeShape(kind, smaller, cw, ch);
    PaintShape(c, pen, brush, inside, &inside);
  } else if (pen.Wide()) {
    const int w = pen.width;
    const int out = pen.insideFrame ? 0 : w / 2;
    // out and in add up to the pen's width: 5 gives 2 outside and 3 inside, 4 gives 2 and 2. An
    // inside-frame pen puts its whole width within the box.
    const int in = pen.insideFrame ? w : (w % 2 ? (w - 1) / 2 : w / 2 - 1) + 1;
    // A negative inset enlarges the box. The corner ellipses grow and shrink by the same amounts
    // on both sides as the boxes do, so that the band follows the curve, and the inner ones stop
    // at zero.
    const RECT outerBox = Inset(box, -out);
    const ShapeBox outer = MakeShape(kind, outerBox, cw + 2 * out, ch + 2 * out);
    const ShapeBox inner =
        MakeShape(kind, Inset(box, in), std::max(cw - 2 * in, 0), std::max(ch - 2 * in, 0));
    PaintShape(c, pen, brush, outer, &inner);
    // The outline reaches beyond the box by `out`, so the damage computed from the box alone would
    // miss its outer part.
    damage = Intersection(outerBox, c.clipBounds);
  } else if (kind == ShapeBox::Kind::Rectangle && pen.style != PS_SOLID &&
             pen.style != PS_INSIDEFRAME && Width(box) > 1 && Height(box) > 1) {
    // The brush fills only within the one-pixel frame, and the dashes then go on that frame. The
    // empty PenPaint paints nothing, as outer and inner are the same shape.
    const ShapeBox inside = MakeShape(kind, Inset(box, 1));
    PaintShape(c, PenPaint{}, brush, inside, &inside);
    // DrawSegment wants somewhere to add its damage, but `damage` already covers the whole box.
    RECT unused{0, 0, 0, 0};
    DashedFrame(c, pen, box, unused);
  } else {
    // With no inner shape, PaintShape works out the one-pixel outline itself from neighbouring
    // rows.
    PaintShape(c, pen, brush, MakeShape(kind, box, cw, ch), nullptr);
  }
  AddDamage(c, damage);
  return TRUE;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// The function-level try covers the whole body, so an exception becomes a FALSE return instead of
// leaving through the C interface. The locals, entryCall included, are already destroyed when the
// handler runs.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) try {
  const quenkar::layer::EntryCall entryCall("Rectangle", hdc, left, top, right, bottom);
  using namespace quenkar::layer;
  return DrawShape(hdc, ShapeBox::Kind::Rectangle, left, top, right, bottom);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) try {
  const quenkar::layer::EntryCall entryCall("Ellipse", hdc, left, top, right, bottom);
  using namespace quenkar::layer;
  return DrawShape(hdc, ShapeBox::Kind::Ellipse, left, top, right, bottom);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width,
                      int height) try {
  const quenkar::layer::EntryCall entryCall("RoundRect", hdc, left, top, right, bottom, width,
                                            height);
  using namespace quenkar::layer;
  // Widening to long long first lets INT_MIN be negated; its magnitude, 2147483648, is then capped
  // to INT_MAX.
  const auto magnitude = [](int v) { return int(std::min<long long>(std::llabs(v), INT_MAX)); };
  return DrawShape(hdc, ShapeBox::Kind::RoundRect, left, top, right, bottom, magnitude(width),
                   magnitude(height));
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) try {
  const quenkar::layer::EntryCall entryCall("Polygon", hdc, apt, cpt);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !apt || cpt < 2) return FALSE;
  Canvas c;
  if (!ResolveCanvas(*dc, c)) return FALSE;
  if (c.Empty()) return TRUE;
  std::vector<POINT> points(static_cast<std::size_t>(cpt));
  for (int i = 0; i < cpt; ++i) points[std::size_t(i)] = ToSurface(c, apt[i].x, apt[i].y);
  RECT damage{0, 0, 0, 0};
  // The fill comes before the outline, so the pen's pixels lie over the brush's along the edges.
  FillPolygon(c, BrushPaint::For(c, dc->state.brush), points, dc->state.polyFillMode == WINDING,
              damage);
  const PenPaint pen = PenPaint::For(c, dc->state.pen);
  // The modulo closes the figure: three points give 0-1, 1-2 and 2-0. Two points, the fewest
  // accepted, give a line drawn there and back.
  for (std::size_t i = 0; i < points.size(); ++i)
    DrawSegment(c, pen, points[i], points[(i + 1) % points.size()], damage);
  AddDamage(c, damage);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
