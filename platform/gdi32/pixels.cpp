// SetPixel and GetPixel.
#include "platform/gdi32/colors.h"
#include "platform/gdi32/raster.h"

extern "C" {

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  Canvas canvas;
  if (!dc || !ResolveCanvas(*dc, canvas)) return CLR_INVALID;
  const int sx = ToSurfaceX(canvas, x), sy = ToSurfaceY(canvas, y);
  // The clip is tested in surface coordinates, after the conversion, and before Row is indexed
  // with them.
  if (!InClip(canvas, sx, sy)) return CLR_INVALID;
  return PixelToRgb(canvas.surface->Row(sy)[sx]);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  Canvas canvas;
  if (!dc || !ResolveCanvas(*dc, canvas)) return CLR_INVALID;
  const int sx = ToSurfaceX(canvas, x), sy = ToSurfaceY(canvas, y);
  if (!InClip(canvas, sx, sy)) return CLR_INVALID;
  // The converted pixel is what gets stored and returned, so the result can differ from `color`,
  // for example on a monochrome canvas.
  const std::uint32_t pixel = ColorToPixel(color, canvas.monochrome);
  canvas.surface->Row(sy)[sx] = pixel;
  // Right and bottom are exclusive: this is one pixel.
  AddDamage(canvas, {sx, sy, sx + 1, sy + 1});
  return PixelToRgb(pixel);
}
}
