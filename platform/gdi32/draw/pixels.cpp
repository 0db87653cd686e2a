// SetPixel and GetPixel.
#include "platform/core/call_trace.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

namespace {

// The pixel at logical (x, y) of `dc`, or null outside its clip. Memory DCs skip the canvas:
// their clip is the bitmap, and single pixels are where that shows.
std::uint32_t* PixelOf(DeviceContext& dc, int x, int y, Canvas& canvas, bool& monochrome) {
  // Both paths set `monochrome` before they return a pixel, since SetPixel needs it to convert the
  // colour. Only the second path resolves the canvas.
  if (dc.type == DCType::Memory) {
    BitmapObject* bitmap = SelectedObject<BitmapObject>(dc.state.bitmap);
    if (!bitmap) return nullptr;
    Surface& s = bitmap->pixels;
    monochrome = bitmap->Monochrome();
    // As unsigned, a negative coordinate becomes huge (-1 turns into 4294967295), so one
    // comparison rejects both sides.
    if (unsigned(x) >= unsigned(s.width) || unsigned(y) >= unsigned(s.height)) return nullptr;
    return s.Row(y) + x;
  }
  if (!ResolveCanvas(dc, canvas)) return nullptr;
  const int sx = ToSurfaceX(canvas, x), sy = ToSurfaceY(canvas, y);
  // Tested after the mapping, because the clip is in surface pixels; the row must not be indexed
  // before this.
  if (!InClip(canvas, sx, sy)) return nullptr;
  monochrome = canvas.monochrome;
  return canvas.surface->Row(sy) + sx;
}

}  // namespace

}  // namespace quenkar::layer

extern "C" {

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  const quenkar::layer::EntryCall entryCall("GetPixel", hdc, x, y);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  Canvas canvas;
  bool monochrome = false;
  const std::uint32_t* pixel = dc ? PixelOf(*dc, x, y, canvas, monochrome) : nullptr;
  // An unknown DC and a point outside the clip give the same answer.
  return pixel ? PixelToRgb(*pixel) : CLR_INVALID;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  const quenkar::layer::EntryCall entryCall("SetPixel", hdc, x, y, color);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  Canvas canvas;
  bool monochrome = false;
  std::uint32_t* pixel = dc ? PixelOf(*dc, x, y, canvas, monochrome) : nullptr;
  if (!pixel) return CLR_INVALID;
  *pixel = ColorToPixel(color, monochrome);
  // PixelOf hands back just the pointer, so the surface position is worked out again here for a
  // one-pixel damage box, whose right and bottom edges are exclusive.
  if (canvas.damage) {
    const int sx = ToSurfaceX(canvas, x), sy = ToSurfaceY(canvas, y);
    AddDamage(canvas, {sx, sy, sx + 1, sy + 1});
  }
  // Read back from the surface, so the caller gets the colour as stored after conversion, which on
  // a monochrome surface may differ from the one passed in.
  return PixelToRgb(*pixel);
}
}
