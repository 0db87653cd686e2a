// FillRect, FrameRect and InvertRect: USER32's rectangle painting, which ignores the DC's mix.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/draw/blit.h"
#include "platform/gdi32/draw/brush_paint.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// A brush handle or a COLOR_x + 1 value; null when neither.
HBRUSH BrushFor(HBRUSH hbr) {
  const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(hbr);
  // The value is one more than the colour index, so that index 0 differs from a null handle: 1
  // asks for colour 0 and 31 for colour 30.
  if (value >= 1 && value <= 31) return GetSysColorBrush(int(value - 1));
  return SelectedObject<BrushObject>(hbr) ? hbr : nullptr;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const quenkar::layer::EntryCall entryCall("FillRect", hDC, lprc, hbr);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  const HBRUSH brush = BrushFor(hbr);
  if (!dc || !lprc || !brush) return 0;
  Canvas canvas;
  if (!ResolveCanvas(*dc, canvas)) return 0;
  // The rectangle is mapped to surface pixels first; the brush is then painted straight into the
  // canvas.
  PaintBrushRect(canvas, BrushPaint::For(canvas, brush), ToSurfaceBox(canvas, *lprc));
  return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const quenkar::layer::EntryCall entryCall("FrameRect", hDC, lprc, hbr);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  const HBRUSH brush = BrushFor(hbr);
  if (!dc || !lprc || !brush) return 0;
  Canvas canvas;
  if (!ResolveCanvas(*dc, canvas)) return 0;
  // Tested on the caller's own coordinates, before they are mapped to the surface. An inverted
  // rectangle still reports success.
  if (lprc->right < lprc->left || lprc->bottom < lprc->top) return 1;  // nothing, as Windows
  const RECT r = ToSurfaceBox(canvas, *lprc);
  if (IsEmpty(r)) return 1;
  const BrushPaint paint = BrushPaint::For(canvas, brush);
  // Four strips one pixel wide, in surface pixels whatever the mapping. For {10, 10, 20, 15} these
  // are rows 10 and 14 in full, then columns 10 and 19 for rows 11 to 13: the sides leave out the
  // corners that the top and bottom rows have painted.
  PaintBrushRect(canvas, paint, {r.left, r.top, r.right, r.top + 1});
  PaintBrushRect(canvas, paint, {r.left, r.bottom - 1, r.right, r.bottom});
  PaintBrushRect(canvas, paint, {r.left, r.top + 1, r.left + 1, r.bottom - 1});
  PaintBrushRect(canvas, paint, {r.right - 1, r.top + 1, r.right, r.bottom - 1});
  return 1;
}

BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) try {
  const quenkar::layer::EntryCall entryCall("InvertRect", hDC, lprc);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  if (!dc || !lprc) return FALSE;
  const RECT r = Normalized(*lprc);
  // The size is worked out in 64 bits because the difference of two LONGs may not fit in one: from
  // -2000000000 to 2000000000 is 4000000000.
  const BlitRect area{r.left, r.top, (long long)r.right - r.left, (long long)r.bottom - r.top};
  // DSTINVERT reads only the destination, so no source is passed. Inverting the same pixels twice
  // brings them back.
  return Blit(*dc, area, nullptr, {}, DSTINVERT);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
