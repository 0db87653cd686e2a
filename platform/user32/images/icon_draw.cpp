// DrawIconEx and DrawIcon: the mask with SRCAND, then the image with SRCINVERT; images with an
// alpha channel are blended over the destination instead.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/raster.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/images/image_bitmaps.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {
namespace {

// Rows [first, first + count) of `plane` blitted 1:1 to (x, y) through a scratch memory DC.
BOOL BlitPlane(HDC hdc, int x, int y, const Surface& plane, int first, int count, bool monochrome,
               DWORD rop) {
  // The blit source is a scratch copy of just the wanted rows, because BitmapFromSurface takes
  // over the surface it is given while the icon must keep its plane. `first` lets a caller pick
  // half of a double-height mask.
  Surface rows(plane.width, count);
  std::copy(plane.Row(first), plane.Row(first) + std::size_t(plane.width) * std::size_t(count),
            rows.pixels.begin());
  HBITMAP bitmap = BitmapFromSurface(rows, monochrome ? 1 : 32);
  HDC source = CreateCompatibleDC(nullptr);
  BOOL done = FALSE;
  if (bitmap && source) {
    HGDIOBJ previous = SelectObject(source, bitmap);
    done = BitBlt(hdc, x, y, plane.width, count, source, 0, 0, rop);
    // GDI does not delete a bitmap that is still selected into a DC, so the previous one goes back
    // before the cleanup below.
    SelectObject(source, previous);
  }
  if (source) DeleteDC(source);
  if (bitmap) DeleteObject(bitmap);
  return done;
}

// Mixes each colour channel by the source's top byte, treating the source colour as not
// premultiplied; the result's top byte is 0. Adding 127 rounds to nearest: s = 200, d = 100, alpha
// = 128 gives (25600 + 12700 + 127) / 255 = 150. Alpha 255 yields the source exactly and alpha 0
// the destination.
std::uint32_t Blend(std::uint32_t source, std::uint32_t destination) {
  const std::uint32_t alpha = source >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = source >> shift & 0xFF, d = destination >> shift & 0xFF;
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// Writes into the destination surface itself instead of going through BitBlt, so it has to do the
// work of a blit: map to surface coordinates, stay within the visible spans and report the touched
// area as damage.
BOOL BlendImage(HDC hdc, int x, int y, const IconObject& icon) {
  DeviceContext* dc = FindDC(hdc);
  Canvas canvas;
  if (!dc || !ResolveCanvas(*dc, canvas)) return TRUE;  // nothing visible to draw on
  const int left = ToSurfaceX(canvas, x), top = ToSurfaceY(canvas, y);
  RECT bounds{};
  for (int row = 0; row < icon.height; ++row) {
    const int sy = top + row;
    const std::uint32_t* from = icon.color.Row(row);
    ForEachSpan(canvas, sy, left, left + icon.width, [&](int a, int b) {
      std::uint32_t* to = canvas.surface->Row(sy);
      for (int sx = a; sx < b; ++sx) {
        // `sx` is a surface column, so `left` is subtracted to index the icon's row: with left =
        // 10, column 12 reads icon pixel 2.
        const std::uint32_t mixed = Blend(from[sx - left], to[sx]);
        // A monochrome surface may hold only black or white, so the blended colour is reduced
        // before it is stored.
        to[sx] = canvas.monochrome ? MonochromePixel(PixelToRgb(mixed)) : mixed;
      }
      Grow(bounds, RECT{a, sy, b, sy + 1});
    });
  }
  if (!IsEmpty(bounds)) AddDamage(canvas, bounds);
  return TRUE;
}

// With both flags, an opaque pixel (mask 0) is first cleared by SRCAND and then takes the image
// colour by SRCINVERT; a masked pixel (mask white) keeps the destination, and an image value of 0
// leaves it so, while white inverts it. With one flag alone there is nothing to combine, so that
// plane is copied as it is. Blending needs both flags too.
BOOL DrawPlanes(HDC hdc, int x, int y, const IconObject& icon, UINT flags) {
  const bool mask = (flags & DI_MASK) != 0, image = (flags & DI_IMAGE) != 0;
  const int h = icon.height;
  if (mask && image && icon.alpha) return BlendImage(hdc, x, y, icon);
  if (mask && !BlitPlane(hdc, x, y, icon.mask, 0, h, true, image ? SRCAND : SRCCOPY)) return FALSE;
  if (!image) return TRUE;
  const DWORD rop = mask ? SRCINVERT : SRCCOPY;
  // A monochrome icon has no colour plane: its image is the XOR half of the mask, rows h to 2h -
  // 1.
  if (icon.Monochrome()) return BlitPlane(hdc, x, y, icon.mask, h, h, true, rop);
  return BlitPlane(hdc, x, y, icon.color, 0, h, false, rop);
}

// Draws into a scratch bitmap filled with `brush`, then copies the result in one blit.
BOOL DrawOverBrush(HDC hdc, int x, int y, const IconObject& icon, HBRUSH brush, UINT flags) {
  HDC scratch = CreateCompatibleDC(hdc);
  // The bitmap is made compatible with `hdc`, not `scratch`: a new memory DC starts with a
  // monochrome bitmap, and matching that would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(hdc, icon.width, icon.height);
  BOOL done = FALSE;
  if (scratch && bitmap) {
    HGDIOBJ previous = SelectObject(scratch, bitmap);
    // A blit from a 1-bit bitmap to a colour one takes its two colours from the destination DC, so
    // the scratch DC needs those of `hdc` to give the same result as drawing directly.
    SetTextColor(scratch, GetTextColor(hdc));
    SetBkColor(scratch, GetBkColor(hdc));
    const RECT all{0, 0, icon.width, icon.height};
    // The chain stops at the first failure, so `hdc` is touched only once the whole picture is
    // ready.
    done = FillRect(scratch, &all, brush) && DrawPlanes(scratch, 0, 0, icon, flags) &&
           BitBlt(hdc, x, y, icon.width, icon.height, scratch, 0, 0, SRCCOPY);
    SelectObject(scratch, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  if (scratch) DeleteDC(scratch);
  return done;
}

}  // namespace
}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth,
                       UINT /*istepIfAniCur: no animated cursors*/, HBRUSH hbrFlickerFreeDraw,
                       UINT diFlags) try {
  const quenkar::layer::EntryCall entryCall("DrawIconEx", hdc, xLeft, yTop, hIcon, cxWidth, cyWidth,
                                            hbrFlickerFreeDraw, diFlags);
  using namespace quenkar::layer;
  if (!FindDC(hdc)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  const IconObject* icon = FindIcon(hIcon);
  if (!icon) return Fail(ERROR_INVALID_CURSOR_HANDLE, FALSE);
  // DI_NORMAL is DI_MASK and DI_IMAGE together, so this asks for at least one of them. DrawPlanes
  // would otherwise draw nothing and report success.
  if ((diFlags & DI_NORMAL) == 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const bool defaultSize = (diFlags & DI_DEFAULTSIZE) != 0;
  // An explicit size wins, then the system size with DI_DEFAULTSIZE, then the icon's own. Each
  // side is settled separately, so cxWidth = 48 with cyWidth = 0 fixes only the width.
  const int width = cxWidth != 0  ? cxWidth
                    : defaultSize ? GetSystemMetrics(icon->isIcon ? SM_CXICON : SM_CXCURSOR)
                                  : icon->width;
  const int height = cyWidth != 0  ? cyWidth
                     : defaultSize ? GetSystemMetrics(icon->isIcon ? SM_CYICON : SM_CYCURSOR)
                                   : icon->height;
  // Negative sizes get this far and fail here, before ScaledIconCopy allocates or divides by them.
  if (!ValidImageSize(width, height)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Owns the resized copy until the call returns, since `icon` points into it from then on; the
  // icon in the handle table keeps its size.
  std::unique_ptr<IconObject> scaled;
  if (width != icon->width || height != icon->height) {
    scaled = ScaledIconCopy(*icon, width, height);
    icon = scaled.get();
  }
  if (hbrFlickerFreeDraw)
    return DrawOverBrush(hdc, xLeft, yTop, *icon, hbrFlickerFreeDraw, diFlags);
  return DrawPlanes(hdc, xLeft, yTop, *icon, diFlags);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) try {
  const quenkar::layer::EntryCall entryCall("DrawIcon", hDC, X, Y, hIcon);
  return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL | DI_COMPAT | DI_DEFAULTSIZE);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
