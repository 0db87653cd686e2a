/*
 * Combines source pixels, brush pixels and the destination's own pixels under a ternary raster
 * operation. The exported calls find their DCs and, except for PatBlt, go through StretchBetween,
 * which describes the source with SourceOf only if the operation reads one. Blit then turns both
 * logical rectangles into surface coordinates and tries the cheapest route first: a solid fill,
 * then whole rows through FastCopy, then a loop over single pixels. That loop takes its
 * coordinates from one AxisMap per axis and its source colours from SourceReader. When source and
 * destination share a surface, the loop reads from a copy taken before the first write.
 */
#include "platform/gdi32/draw/blit.h"
#include "platform/core/call_trace.h"

#include <algorithm>
#include <cstring>

#include "platform/core/out_of_memory.h"
#include "platform/gdi32/draw/brush_paint.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/mix.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/draw/stretch_map.h"

namespace quenkar::layer {

namespace {

// A table byte is the operation applied to pattern 0xF0, source 0xCC and destination 0xAA. Source
// AND destination is thus 0xCC & 0xAA = 0x88, OR gives 0xEE and XOR gives 0x66.
constexpr std::uint8_t kSrcCopy = 0xCC, kSrcAnd = 0x88, kSrcPaint = 0xEE, kSrcInvert = 0x66,
                       kPatCopy = 0xF0;

bool InRects(const std::vector<RECT>& rects, const RECT& bounds, int x, int y) {
  // The bounds reject most misses cheaply. With a single rectangle they must equal it, since the
  // list is then not looked at.
  if (!Contains(bounds, POINT{x, y})) return false;
  if (rects.size() == 1) return true;
  for (const RECT& r : rects)
    if (Contains(r, POINT{x, y})) return true;
  return false;
}

// Reads source pixels converted to the destination's format.
class SourceReader {
 public:
  // Callers use source surface coordinates throughout, even when pixels come from a copy whose top
  // left corner stands at `copyAt`. Only a reference to `source` is kept, so it has to outlive the
  // reader. The two colours for monochrome sources come from the destination DC.
  SourceReader(const BlitSource& source, const Canvas& dst, const Surface* copy, POINT copyAt)
      : source_(source), pixels_(copy ? copy : source.surface), at_(copy ? copyAt : POINT{0, 0}) {
    const DCAttributes& a = dst.dc->state;
    toMono_ = !source.monochrome && dst.monochrome;
    toColor_ = source.monochrome && !dst.monochrome;
    zero_ = ColorToPixel(a.textColor, false);
    one_ = ColorToPixel(a.bkColor, false);
  }

  bool Inside(int x, int y) const { return InRects(source_.clip, source_.clipBounds, x, y); }
  const RECT& Bounds() const { return source_.clipBounds; }
  // With a copy taken from (10, 20), pixel (12, 25) is read at row 5, column 2.
  std::uint32_t Raw(int x, int y) const { return pixels_->Row(y - at_.y)[x - at_.x]; }
  std::uint32_t Converted(int x, int y) const {
    const std::uint32_t s = Raw(x, y);
    if (toColor_) return s ? one_ : zero_;
    // Pixels matching the source background turn white and all others black. The top byte is
    // masked off so that it cannot spoil the match.
    if (toMono_) return (s & 0x00FFFFFF) == source_.background ? 0x00FFFFFF : 0;
    return s;
  }

 private:
  const BlitSource& source_;
  const Surface* pixels_;
  POINT at_;
  bool toMono_ = false, toColor_ = false;
  std::uint32_t zero_ = 0, one_ = 0;
};

// Combines the source block a destination pixel covers when shrinking; false when its first
// pixel lies outside the source.
bool SamplePixel(const SourceReader& reader, const AxisMap::Entry& ex, const AxisMap::Entry& ey,
                 int mode, std::uint32_t& s) {
  if (!reader.Inside(ex.primary, ey.primary)) return false;
  s = reader.Converted(ex.primary, ey.primary);
  const bool block = ex.low != ex.high || ey.low != ey.high;
  // Only these two modes merge the block; in any other mode the primary pixel stands for all of
  // it.
  if (!block || (mode != BLACKONWHITE && mode != WHITEONBLACK)) return true;
  // Only the part of the block inside the source can contribute.
  const RECT& bounds = reader.Bounds();
  const int x0 = std::max<int>(ex.low, bounds.left), x1 = std::min<int>(ex.high, bounds.right - 1);
  const int y0 = std::max<int>(ey.low, bounds.top), y1 = std::min<int>(ey.high, bounds.bottom - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The bounds may enclose gaps between several clip rectangles, so each pixel is tested
      // again.
      if (!reader.Inside(x, y)) continue;
      const std::uint32_t v = reader.Converted(x, y);
      // AND lets black win and OR lets white win. Meeting the primary pixel a second time changes
      // nothing under either.
      s = mode == BLACKONWHITE ? (s & v) : (s | v);
    }
  return true;
}

// Same size, same format, a source fully described by one rectangle: whole rows at a time.
bool FastCopy(Canvas& dst, const BlitSource& src, const RECT& target, POINT delta,
              std::uint8_t table) {
  // Every refusal comes before the first write, so the caller can fall back to the general path on
  // an untouched destination.
  if (src.monochrome != dst.monochrome || src.clip.size() != 1) return false;
  if (table != kSrcCopy && table != kSrcAnd && table != kSrcPaint && table != kSrcInvert)
    return false;
  const bool same = src.surface == dst.surface;
  // Overlapping pieces need the generic path's copy.
  if (same && (table != kSrcCopy || dst.clip->size() != 1)) return false;
  // A source pixel lies at destination plus delta, so the source clip moves back by delta to be
  // cut against the target. With delta 10, a clip from 0 to 100 covers destination columns -10 to
  // 90.
  const RECT fromClip = Offset(src.clipBounds, -delta.x, -delta.y);
  RECT damage{0, 0, 0, 0};
  ForEachPiece(dst, Intersection(target, fromClip), [&](const RECT& piece) {
    const int width = piece.right - piece.left;
    Grow(damage, piece);
    // Whole rows of equally wide surfaces are one block: a single large copy streams faster.
    if (table == kSrcCopy && !same && piece.left == 0 && width == dst.surface->width &&
        width == src.surface->width && delta.x == 0) {
      std::memcpy(
          dst.surface->Row(piece.top), src.surface->Row(piece.top + delta.y),
          std::size_t(width) * std::size_t(piece.bottom - piece.top) * sizeof(std::uint32_t));
      // Leaves only the lambda; the remaining pieces are still visited.
      return;
    }
    // With delta.y = -5, row 20 reads row 15. Going top-down would have overwritten row 15 by
    // then.
    const bool upward = same && delta.y < 0;  // reading rows above: go bottom-up
    for (int k = 0; k < piece.bottom - piece.top; ++k) {
      const int y = upward ? piece.bottom - 1 - k : piece.top + k;
      std::uint32_t* d = dst.surface->Row(y) + piece.left;
      const std::uint32_t* s = src.surface->Row(y + delta.y) + piece.left + delta.x;
      switch (table) {
        case kSrcCopy:
          // On one surface with delta.y = 0 the two spans can overlap within a row, which memcpy
          // does not allow.
          std::memmove(d, s, std::size_t(width) * sizeof *d);
          break;
        case kSrcAnd:
          for (int i = 0; i < width; ++i) d[i] &= s[i];
          break;
        case kSrcPaint:
          for (int i = 0; i < width; ++i) d[i] |= s[i];
          break;
        default:
          for (int i = 0; i < width; ++i) d[i] ^= s[i];
          break;
      }
    }
  });
  AddDamage(dst, damage);
  return true;
}

// Where a logical rectangle lies on a surface: its corners through the mapping, its size what
// lies between them (negative where the mapping turns an axis round).
BlitRect Placed(const BlitRect& r, POINT origin, const Mapping* m) {
  const auto x = [&](long long v) {
    return (m ? ScaleRounded(v - m->windowOrg.x, m->viewportExt.cx, m->windowExt.cx) : v) +
           origin.x;
  };
  const auto y = [&](long long v) {
    return (m ? ScaleRounded(v - m->windowOrg.y, m->viewportExt.cy, m->windowExt.cy) : v) +
           origin.y;
  };
  // Rounding the corners instead of the width makes neighbours meet. At 3 pixels per 2 units,
  // units 0 to 1 become pixels 0 to 2 and units 1 to 2 become pixels 2 to 3; a width rounded by
  // itself would be 2 both times and overlap.
  const long long left = x(r.x), top = y(r.y);
  return {left, top, x(r.x + r.w) - left, y(r.y + r.h) - top};
}

}  // namespace

bool SourceOf(DeviceContext& dc, BlitSource& source) {
  Canvas canvas;
  if (!ResolveCanvas(dc, canvas)) return false;
  source.surface = canvas.surface;
  source.monochrome = canvas.monochrome;
  source.origin = canvas.origin;
  source.mapping = canvas.mapping;
  // The clip is copied because the canvas is local to this call. A DC without a surface still
  // succeeds with an empty clip, and Blit then draws nothing and returns TRUE.
  source.clip = canvas.surface ? *canvas.clip : std::vector<RECT>{};
  source.clipBounds = canvas.surface ? canvas.clipBounds : RECT{0, 0, 0, 0};
  source.background = ColorToPixel(dc.state.bkColor, false);
  return true;
}

BOOL Blit(DeviceContext& dstDC, const BlitRect& logicalTo, const BlitSource* source,
          const BlitRect& logicalFrom, DWORD rop) {
  const std::uint8_t table = RopTable(rop);
  const bool usesSource = RopUsesSource(table);
  if (usesSource && !source) return FALSE;
  Canvas dst;
  if (!ResolveCanvas(dstDC, dst)) return FALSE;
  const BlitRect to = Placed(logicalTo, dst.origin, dst.mapping);
  const BlitRect from =
      usesSource ? Placed(logicalFrom, source->origin, source->mapping) : logicalFrom;
  // An empty rectangle on either side is a success that draws nothing.
  if (to.w == 0 || to.h == 0 || (usesSource && (from.w == 0 || from.h == 0))) return TRUE;
  if (dst.Empty() || (usesSource && !source->surface)) return TRUE;

  const BrushPaint brush =
      RopUsesPattern(table) ? BrushPaint::For(dst, dstDC.state.brush) : BrushPaint();
  if (RopUsesPattern(table) && brush.kind() == BrushPaint::Kind::None) return TRUE;

  const long long dx = to.x, dy = to.y;
  const RECT bounds = dst.clipBounds;
  // Puts the edges in ascending order: x = 10 with w = -4 spans 6 to 10. Clamping to half the int
  // range leaves room for later int arithmetic on the edges.
  const RECT target{
      int(std::clamp<long long>(to.w > 0 ? dx : dx + to.w, INT32_MIN / 2, INT32_MAX / 2)),
      int(std::clamp<long long>(to.h > 0 ? dy : dy + to.h, INT32_MIN / 2, INT32_MAX / 2)),
      int(std::clamp<long long>(to.w > 0 ? dx + to.w : dx, INT32_MIN / 2, INT32_MAX / 2)),
      int(std::clamp<long long>(to.h > 0 ? dy + to.h : dy, INT32_MIN / 2, INT32_MAX / 2))};

  if (!usesSource) {
    if (table == kPatCopy && brush.kind() == BrushPaint::Kind::Solid) {
      FillSolid(dst, target, brush.solid());
      return TRUE;
    }
  }

  long long sx = 0, sy = 0;
  if (usesSource) {
    sx = from.x;
    sy = from.y;
    // Keeps the offsets well inside int, so the casts below lose nothing.
    const auto near = [](long long d) { return d > -(1ll << 29) && d < (1ll << 29); };
    if (to.w == from.w && to.h == from.h && to.w > 0 && to.h > 0 && near(sx - dx) &&
        near(sy - dy) && FastCopy(dst, *source, target, {int(sx - dx), int(sy - dy)}, table))
      return TRUE;
  }

  // Without a source, the source size is set to the destination size, so the map is one to one and
  // serves only to list the visible coordinates.
  const AxisMap columns =
      MapAxis(dx, to.w, sx, usesSource ? from.w : to.w, bounds.left, bounds.right);
  const AxisMap rows = MapAxis(dy, to.h, sy, usesSource ? from.h : to.h, bounds.top, bounds.bottom);
  if (columns.entries.empty() || rows.entries.empty()) return TRUE;

  // Reading and writing one surface: work from a copy of the part that is read.
  Surface copy;
  POINT copyAt{0, 0};
  const bool sameSurface = usesSource && source->surface == dst.surface;
  if (sameSurface) {
    // A mirrored axis runs backwards, so the lowest and highest source positions may sit at either
    // end of the entries. `high` is inclusive, hence the + 1, and the surface rectangle cuts off
    // entries that point outside it.
    const RECT read =
        Intersection(RECT{std::min(columns.entries.front().low, columns.entries.back().low),
                          std::min(rows.entries.front().low, rows.entries.back().low),
                          std::max(columns.entries.front().high, columns.entries.back().high) + 1,
                          std::max(rows.entries.front().high, rows.entries.back().high) + 1},
                     RECT{0, 0, source->surface->width, source->surface->height});
    copy = Surface(read.right - read.left, read.bottom - read.top);
    for (int y = read.top; y < read.bottom; ++y)
      std::copy_n(source->surface->Row(y) + read.left, copy.width, copy.Row(y - read.top));
    copyAt = {read.left, read.top};
  }
  // Named, not a temporary, because the reader holds a reference to whichever source it is given.
  const BlitSource empty;
  const SourceReader reader(usesSource ? *source : empty, dst, sameSurface ? &copy : nullptr,
                            copyAt);
  const int mode = dstDC.state.stretchMode;

  const RECT mapped{columns.first, rows.first, columns.first + int(columns.entries.size()),
                    rows.first + int(rows.entries.size())};
  RECT damage{0, 0, 0, 0};
  ForEachPiece(dst, mapped, [&](const RECT& piece) {
    for (int y = piece.top; y < piece.bottom; ++y) {
      const AxisMap::Entry& ey = rows.entries[std::size_t(y - rows.first)];
      std::uint32_t* row = dst.surface->Row(y);
      for (int x = piece.left; x < piece.right; ++x) {
        const AxisMap::Entry& ex = columns.entries[std::size_t(x - columns.first)];
        std::uint32_t s = 0, p = 0;
        // Destination pixels whose source falls outside the source clip keep their value.
        if (usesSource && !SamplePixel(reader, ex, ey, mode, s)) continue;
        if (brush.kind() != BrushPaint::Kind::None) brush.At(x, y, p);
        const std::uint32_t r = MixRop3(table, p, s, row[x]);
        row[x] = dst.monochrome ? KeepColor(dst, r) : r;
      }
    }
    Grow(damage, piece);
  });
  AddDamage(dst, damage);
  return TRUE;
}

}  // namespace quenkar::layer

namespace {

using namespace quenkar::layer;

BOOL StretchBetween(HDC hdcDest, BlitRect to, HDC hdcSrc, BlitRect from, DWORD rop) {
  DeviceContext* dst = FindDC(hdcDest);
  if (!dst) return FALSE;
  // The source handle is not even looked up when the operation reads no source, so it may be null
  // or stale there.
  if (!RopUsesSource(RopTable(rop))) return Blit(*dst, to, nullptr, from, rop);
  DeviceContext* src = FindDC(hdcSrc);
  BlitSource source;
  if (!src || !SourceOf(*src, source)) return FALSE;
  return Blit(*dst, to, &source, from, rop);
}

}  // namespace

extern "C" {

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) try {
  const EntryCall entryCall("PatBlt", hdc, x, y, w, h, rop);
  DeviceContext* dc = FindDC(hdc);
  // There is no source to offer, so operations that read one are refused.
  if (!dc || RopUsesSource(RopTable(rop))) return FALSE;
  return Blit(*dc, {x, y, w, h}, nullptr, {}, rop);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1,
                   DWORD rop) try {
  const EntryCall entryCall("BitBlt", hdc, x, y, cx, cy, hdcSrc, x1, y1, rop);
  // Negative sizes describe the same rectangle from its other corner; BitBlt never mirrors.
  long long lx = x, ly = y, lw = cx, lh = cy, sx = x1, sy = y1;
  // The source moves with the destination: x = 10 with cx = -4 becomes 6 with width 4, and the
  // source start also drops by 4. In 64 bits even the negated INT_MIN fits.
  if (lw < 0) {
    lx += lw;
    sx += lw;
    lw = -lw;
  }
  if (lh < 0) {
    ly += lh;
    sy += lh;
    lh = -lh;
  }
  return StretchBetween(hdc, {lx, ly, lw, lh}, hdcSrc, {sx, sy, lw, lh}, rop);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) try {
  const EntryCall entryCall("StretchBlt", hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc,
                            wSrc, hSrc, rop);
  // Signs pass through unchanged, unlike in BitBlt, so Blit can mirror an axis.
  return StretchBetween(hdcDest, {xDest, yDest, wDest, hDest}, hdcSrc, {xSrc, ySrc, wSrc, hSrc},
                        rop);
} catch (...) {
  // Allocations such as the surface copy may throw, and no exception may leave a C entry point.
  return FailForLackOfMemory(FALSE);
}
}
