// COLORREF values (0x00BBGGRR, with palette forms) to surface pixels (0x00RRGGBB) and back.
#pragma once

#include <cstdint>

#include "platform/gdi32/objects/palette_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// The plain RGB a COLORREF stands for: palette indices through the default palette, any other
// high byte ignored.
inline COLORREF ResolveColor(COLORREF color) {
  const DWORD kind = color >> 24;
  if (kind == 0x01) {
    const DWORD index = color & 0xFFFF;
    return kDefaultPaletteColors[index < kDefaultPaletteColors.size() ? index : 0];
  }
  if (kind == 0x10 && ((color >> 16) & 0xFF) == 0xFF) return 0;  // DIBINDEX
  return color & 0x00FFFFFF;
}

inline std::uint32_t RgbToPixel(COLORREF rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
inline COLORREF PixelToRgb(std::uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

inline constexpr std::uint32_t kWhitePixel = 0x00FFFFFF;

// The nearer of black and white, for monochrome surfaces.
inline std::uint32_t MonochromePixel(COLORREF rgb) {
  const int sum = int(rgb & 0xFF) + int((rgb >> 8) & 0xFF) + int((rgb >> 16) & 0xFF);
  return sum >= 383 ? kWhitePixel : 0;
}

// The pixel a COLORREF draws on a colour or a monochrome surface.
inline std::uint32_t ColorToPixel(COLORREF color, bool monochrome) {
  const COLORREF rgb = ResolveColor(color);
  return monochrome ? MonochromePixel(rgb) : RgbToPixel(rgb);
}

}  // namespace quenkar::layer
