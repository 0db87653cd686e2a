/*
 * Turns a brush handle into pixel values ready for one canvas, then paints spans and rectangles
 * with them. BrushPaint::For reads the brush and the DC's colours once and converts them to the
 * canvas format, so later changes to either do not reach an existing paint. PaintBrushRect sends
 * solid brushes to FillSolid and walks other kinds row by row through PaintBrushSpan, adding the
 * damage itself afterwards. PaintBrushSpan makes no AddDamage call of its own.
 */
#include "platform/gdi32/draw/brush_paint.h"

#include <algorithm>

#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/fill_pixels.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

BrushPaint BrushPaint::For(const Canvas& canvas, HBRUSH brush) {
  BrushPaint paint;
  const BrushObject* object = SelectedObject<BrushObject>(brush);
  // Without a brush object or a DC, the paint goes back as constructed.
  if (!object || !canvas.dc) return paint;
  const DCAttributes& dc = canvas.dc->state;
  const bool mono = canvas.monochrome;
  const LOGBRUSH& lb = object->logBrush;
  // The brush origin is in device units whatever the mapping; any origin a caller sets is
  // kept, and in surface pixels it is clamped like every coordinate.
  const auto place = [](long long at, long long by) {
    return LONG(std::clamp<long long>(at + by, -(1ll << 29), 1ll << 29));
  };
  paint.origin_ = {place(canvas.deviceOrigin.x, dc.brushOrigin.x),
                   place(canvas.deviceOrigin.y, dc.brushOrigin.y)};
  switch (lb.lbStyle) {
    case BS_SOLID:
      paint.kind_ = Kind::Solid;
      // The DC brush has no colour of its own; it takes the one set in the DC at this moment.
      paint.color_ = ColorToPixel(object->dcBrush ? dc.dcBrushColor : lb.lbColor, mono);
      break;
    case BS_HATCHED:
      paint.kind_ = Kind::Hatched;
      paint.color_ = ColorToPixel(lb.lbColor, mono);
      paint.background_ = ColorToPixel(dc.bkColor, mono);
      paint.opaqueGaps_ = dc.bkMode == OPAQUE;
      paint.hatch_ = int(lb.lbHatch);
      break;
    case BS_PATTERN: {
      // For pattern brushes lbHatch carries the bitmap's handle, not a hatch style.
      const BitmapObject* bitmap =
          SelectedObject<BitmapObject>(reinterpret_cast<HGDIOBJ>(lb.lbHatch));
      if (!bitmap || bitmap->pixels.width <= 0 || bitmap->pixels.height <= 0) break;
      paint.kind_ = Kind::Pattern;
      paint.width_ = bitmap->pixels.width;
      paint.height_ = bitmap->pixels.height;
      // A private copy, so the recolouring below leaves the bitmap itself alone.
      paint.pattern_.assign(bitmap->pixels.pixels.begin(), bitmap->pixels.pixels.end());
      if (bitmap->Monochrome() && !mono) {
        // Monochrome patterns take the DC's text colour for 0 bits, background for 1 bits.
        const std::uint32_t zero = ColorToPixel(dc.textColor, false);
        const std::uint32_t one = ColorToPixel(dc.bkColor, false);
        for (std::uint32_t& p : paint.pattern_) p = p ? one : zero;
      } else if (!bitmap->Monochrome() && mono) {
        for (std::uint32_t& p : paint.pattern_) p = MonochromePixel(PixelToRgb(p));
      } else {
        for (std::uint32_t& p : paint.pattern_) p &= 0x00FFFFFF;
      }
      break;
    }
    default:
      break;
  }
  return paint;
}

// Tells whether a hatch line crosses cell position (u, v), both taken as 0 to 7. As v grows
// downward, u == v falls to the right, while u + v == 7, for instance (2, 5), rises to the right.
bool BrushPaint::Hatch(int u, int v) const {
  switch (hatch_) {
    case HS_HORIZONTAL:
      return v == 7;
    case HS_VERTICAL:
      return u == 7;
    case HS_FDIAGONAL:
      return u == v;
    case HS_BDIAGONAL:
      return u + v == 7;
    case HS_CROSS:
      return u == 7 || v == 7;
    case HS_DIAGCROSS:
      return u == v || u + v == 7;
    default:
      return false;
  }
}

void PaintBrushSpan(Canvas& canvas, const BrushPaint& brush, int y, int x0, int x1, int rop2) {
  if (brush.kind() == BrushPaint::Kind::None) return;
  ForEachSpan(canvas, y, x0, x1, [&](int a, int b) {
    std::uint32_t* row = canvas.surface->Row(y);
    // Only a plain copy can ignore what is already there; other mixes need each destination pixel.
    if (brush.kind() == BrushPaint::Kind::Solid && rop2 == R2_COPYPEN) {
      FillPixels(row + a, std::size_t(b - a), brush.solid());
      return;
    }
    for (int x = a; x < b; ++x) {
      std::uint32_t p;
      // Where the brush has nothing to paint, the pixel stays as it is.
      if (!brush.At(x, y, p)) continue;
      row[x] = rop2 == R2_COPYPEN ? p : KeepColor(canvas, MixRop2(rop2, p, row[x]));
    }
  });
}

void PaintBrushRect(Canvas& canvas, const BrushPaint& brush, const RECT& rect) {
  if (brush.kind() == BrushPaint::Kind::None || IsEmpty(rect)) return;
  if (brush.kind() == BrushPaint::Kind::Solid) {
    FillSolid(canvas, rect, brush.solid());
    return;
  }
  // Clipping first keeps the loop from running over rows far outside the canvas.
  const RECT clipped = Intersection(rect, canvas.clipBounds);
  for (int y = clipped.top; y < clipped.bottom; ++y)
    PaintBrushSpan(canvas, brush, y, clipped.left, clipped.right, R2_COPYPEN);
  AddDamage(canvas, clipped);
}

}  // namespace quenkar::layer
