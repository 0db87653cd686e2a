// ImageList_Draw and ImageList_DrawEx: each pixel is chosen from the image, its mask, the
// background colour and the blend colour; the DC's own colours play no part.
#include <algorithm>

#include "platform/comctl32/image_list.h"
#include "platform/comctl32/image_list_pixels.h"
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/draw/raster.h"

namespace quenkar::layer {

namespace {

// What DrawEx resolves before the first pixel.
struct DrawColors {
  // Set by ILD_TRANSPARENT or by a background of CLR_NONE; `background` is filled in only when
  // this is false.
  bool keepBackground = false;  // masked pixels stay as they are
  std::uint32_t background = 0;
  // When true, `blend` stays unset and the pixel already on the surface takes its place.
  bool blendWithDestination = false;
  std::uint32_t blend = 0;
};

DrawColors ResolveDrawColors(const ImageList& list, COLORREF rgbBk, COLORREF rgbFg, UINT style) {
  DrawColors colors;
  // CLR_DEFAULT is replaced first because the list's own colour may be CLR_NONE, which must then
  // keep the background.
  const COLORREF bk = rgbBk == CLR_DEFAULT ? list.bkColor : rgbBk;
  colors.keepBackground = (style & ILD_TRANSPARENT) || bk == CLR_NONE;
  if (!colors.keepBackground) colors.background = RgbToPixel(ResolveColor(bk));
  colors.blendWithDestination = rgbFg == CLR_NONE;
  if (!colors.blendWithDestination) colors.blend = BlendColor(rgbFg);
  return colors;
}

// The order of the tests decides: ILD_MASK wins over ILD_IMAGE, and both ignore background and
// blend. Masked pixels are never blended, and a list without a mask does not blend at all.
std::uint32_t DrawnPixel(const ImageList& list, CellPixel cell, std::uint32_t destination,
                         const DrawColors& colors, UINT style) {
  if (style & ILD_MASK) return cell.transparent ? 0x00FFFFFF : 0;
  if (style & ILD_IMAGE) return cell.color & 0x00FFFFFF;
  if (cell.transparent) return colors.keepBackground ? destination : colors.background;
  const int quarters = list.HasMask() ? BlendQuarters(style) : 0;
  const std::uint32_t toward = colors.blendWithDestination ? destination : colors.blend;
  return Blended(cell.color, toward, quarters);
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy,
                             COLORREF rgbBk, COLORREF rgbFg, UINT fStyle) try {
  const EntryCall entryCall("ImageList_DrawEx", himl, i, hdcDst, x, y, dx, dy, rgbBk, rgbFg,
                            fStyle);
  const ImageList* list = FindImageList(himl);
  DeviceContext* dc = FindDC(hdcDst);
  if (!list || !list->Holds(i) || !dc) return FALSE;
  Canvas canvas;
  // The arguments were valid, so this still counts as success.
  if (!ResolveCanvas(*dc, canvas)) return TRUE;  // nothing visible to draw on
  // A size of 0 or less means the whole cell and a larger one is cut to it, so images are cropped,
  // never stretched: with cx 16, dx 0 or 40 gives 16 and dx 8 gives 8.
  const int w = dx > 0 ? std::min(dx, list->cx) : list->cx;
  const int h = dy > 0 ? std::min(dy, list->cy) : list->cy;
  const DrawColors colors = ResolveDrawColors(*list, rgbBk, rgbFg, fStyle);
  const POINT at = ToSurface(canvas, x, y);
  RECT bounds{};
  for (int row = 0; row < h; ++row) {
    const int sy = at.y + row;
    ForEachSpan(canvas, sy, at.x, at.x + w, [&](int a, int b) {
      std::uint32_t* to = canvas.surface->Row(sy);
      for (int sx = a; sx < b; ++sx) {
        // Subtracting at.x turns a surface column back into a cell column: with at.x 100, a span
        // starting at 104 begins at cell column 4. The old pixel is read before it is overwritten,
        // as blending and kept backgrounds need it.
        const std::uint32_t drawn =
            DrawnPixel(*list, CellAt(*list, i, sx - at.x, row), to[sx], colors, fStyle);
        to[sx] = canvas.monochrome ? MonochromePixel(PixelToRgb(drawn)) : drawn;
      }
      Grow(bounds, RECT{a, sy, b, sy + 1});
    });
  }
  // Only the rows and spans really drawn count as damage; a fully clipped image reports none.
  if (!IsEmpty(bounds)) AddDamage(canvas, bounds);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
  const EntryCall entryCall("ImageList_Draw", himl, i, hdcDst, x, y, fStyle);
  // Size 0 draws the whole cell; the defaults select the list's background and the highlight
  // colour.
  return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, fStyle);
}
}
