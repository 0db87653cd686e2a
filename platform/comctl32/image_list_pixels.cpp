/*
 * Works out how strongly, and toward which colour, an image pixel is blended.
 */
#include "platform/comctl32/image_list_pixels.h"

#include "platform/gdi32/draw/colors.h"
#include "platform/win32/comctl32.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

// ILD_BLEND50 wins when both styles are set.
int BlendQuarters(UINT style) {
  if (style & ILD_BLEND50) return 2;
  return style & ILD_BLEND25 ? 1 : 0;
}

std::uint32_t BlendColor(COLORREF color) {
  return RgbToPixel(color == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : ResolveColor(color));
}

std::uint32_t Blended(std::uint32_t pixel, std::uint32_t toward, int quarters) {
  if (quarters == 0) return pixel & 0x00FFFFFF;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t p = pixel >> shift & 0xFF, t = toward >> shift & 0xFF;
    // Adding 2 rounds to nearest: 100 moved one quarter toward 200 is (300 + 200 + 2) / 4 = 125.
    out |= ((p * (4 - quarters) + t * quarters + 2) / 4) << shift;
  }
  return out;
}

}  // namespace quenkar::layer
