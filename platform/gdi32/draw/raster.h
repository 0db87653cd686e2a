// Clipped writes into a canvas. Coordinates here are surface pixels.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/mix.h"

namespace quenkar::layer {

// Logical coordinates of the DC to surface pixels, kept in range for far-away input. Without a
// scaling mapping this is one addition.
inline int ToSurfaceX(const Canvas& c, long long x) {
  if (c.mapping)
    x = ScaleRounded(x - c.mapping->windowOrg.x, c.mapping->viewportExt.cx,
                     c.mapping->windowExt.cx);
  return int(std::clamp<long long>(x + c.origin.x, -(1ll << 29), 1ll << 29));
}
inline int ToSurfaceY(const Canvas& c, long long y) {
  if (c.mapping)
    y = ScaleRounded(y - c.mapping->windowOrg.y, c.mapping->viewportExt.cy,
                     c.mapping->windowExt.cy);
  return int(std::clamp<long long>(y + c.origin.y, -(1ll << 29), 1ll << 29));
}
inline POINT ToSurface(const Canvas& c, long long x, long long y) {
  return {ToSurfaceX(c, x), ToSurfaceY(c, y)};
}
inline RECT ToSurface(const Canvas& c, long long l, long long t, long long r, long long b) {
  return {ToSurfaceX(c, l), ToSurfaceY(c, t), ToSurfaceX(c, r), ToSurfaceY(c, b)};
}
// A logical rectangle on the surface with its corners in order: a mapping whose y axis points
// up turns top and bottom round.
inline RECT ToSurfaceBox(const Canvas& c, const RECT& r) {
  return Normalized(ToSurface(c, r.left, r.top, r.right, r.bottom));
}

// Calls f(x0, x1) for each clipped piece of row y, columns [x0, x1).
template <class F>
void ForEachSpan(const Canvas& c, int y, int x0, int x1, F&& f) {
  if (c.Empty() || y < c.clipBounds.top || y >= c.clipBounds.bottom) return;
  for (const RECT& r : *c.clip) {
    if (y < r.top || y >= r.bottom) continue;
    const int a = std::max<int>(x0, r.left), b = std::min<int>(x1, r.right);
    if (a < b) f(a, b);
  }
}

// Calls f(rect) for each clipped piece of `rect`.
template <class F>
void ForEachPiece(const Canvas& c, const RECT& rect, F&& f) {
  if (c.Empty()) return;
  for (const RECT& r : *c.clip) {
    const RECT piece = Intersection(r, rect);
    if (!IsEmpty(piece)) f(piece);
  }
}

inline bool InClip(const Canvas& c, int x, int y) {
  if (c.Empty() || !Contains(c.clipBounds, POINT{x, y})) return false;
  if (c.clip->size() == 1) return true;
  for (const RECT& r : *c.clip)
    if (Contains(r, POINT{x, y})) return true;
  return false;
}

// Grows `bounds` (empty to start) to cover `r`.
inline void Grow(RECT& bounds, const RECT& r) {
  if (IsEmpty(r)) return;
  if (IsEmpty(bounds)) {
    bounds = r;
    return;
  }
  bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top),
            std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
}

// Keeps a drawing result to what the surface holds: 24 colour bits, or black and white.
inline std::uint32_t KeepColor(const Canvas& c, std::uint32_t v) {
  if (c.monochrome) return (v & 1) ? 0x00FFFFFF : 0;
  return v & 0x00FFFFFF;
}

// Fills the clipped part of `rect` with one pixel value and records the damage.
void FillSolid(Canvas& c, const RECT& rect, std::uint32_t pixel);

// Writes one pixel through the ROP2 mix `rop2` if it lies inside the clip (no damage recorded).
inline void PlotPixel(Canvas& c, int x, int y, std::uint32_t pen, int rop2) {
  if (!InClip(c, x, y)) return;
  std::uint32_t& d = c.surface->Row(y)[x];
  d = rop2 == 13 ? pen : KeepColor(c, MixRop2(rop2, pen, d));
}

}  // namespace quenkar::layer
