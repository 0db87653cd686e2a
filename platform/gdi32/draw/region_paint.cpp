// FillRgn, PaintRgn, FrameRgn and InvertRgn: painting a region's pixels with a brush, the
// selected brush, a frame of the brush or an inversion. The region is in logical units.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/draw/blit.h"
#include "platform/gdi32/draw/brush_paint.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/region_object.h"

using namespace quenkar::layer;

namespace {

BOOL PaintRegion(HDC hdc, const Region& region, HBRUSH brush) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !SelectedObject<BrushObject>(brush)) return FALSE;
  Canvas canvas;
  if (!ResolveCanvas(*dc, canvas)) return FALSE;
  const BrushPaint paint = BrushPaint::For(canvas, brush);
  for (const RECT& r : region.Rects()) PaintBrushRect(canvas, paint, ToSurfaceBox(canvas, r));
  return TRUE;
}

// The band of `region` within `width` pixels of its edge across and `height` down: the region
// less the part that stays inside when moved that far each way.
Region Border(const Region& region, int width, int height) {
  Region inner = region;
  for (const POINT move :
       {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
    Region moved = region;
    moved.Offset(move.x, move.y);
    inner.Intersect(moved);
  }
  Region border = region;
  border.Subtract(inner);
  return border;
}

}  // namespace

extern "C" {

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) try {
  const EntryCall entryCall("FillRgn", hdc, hrgn, hbr);
  const RegionObject* object = FindRegion(hrgn);
  return object && PaintRegion(hdc, object->region, hbr);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) try {
  const EntryCall entryCall("PaintRgn", hdc, hrgn);
  const DeviceContext* dc = FindDC(hdc);
  const RegionObject* object = FindRegion(hrgn);
  return dc && object && PaintRegion(hdc, object->region, dc->state.brush);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) try {
  const EntryCall entryCall("FrameRgn", hdc, hrgn, hbr, w, h);
  const RegionObject* object = FindRegion(hrgn);
  if (!object || w < 0 || h < 0) return FALSE;
  return PaintRegion(hdc, Border(object->region, w, h), hbr);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn) try {
  const EntryCall entryCall("InvertRgn", hdc, hrgn);
  DeviceContext* dc = FindDC(hdc);
  const RegionObject* object = FindRegion(hrgn);
  if (!dc || !object) return FALSE;
  for (const RECT& r : object->region.Rects()) {
    const BlitRect area{r.left, r.top, (long long)r.right - r.left, (long long)r.bottom - r.top};
    if (!Blit(*dc, area, nullptr, {}, DSTINVERT)) return FALSE;
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
