/*
 * Converts between colour values and their channel bytes, red in the lowest.
 */
#include "graphics/colors.h"

namespace quenkar {

COLORREF ColorToRGB(std::int32_t color) {
  // 0x80000005 is negative as a signed value and asks for index 5, COLOR_WINDOW.
  if (color < 0) return ::GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color);
}

COLORREF ColorFromBGR(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  // Red 0x11, green 0x22 and blue 0x33 give 0x00332211.
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}

std::uint8_t GetRed(COLORREF color) {
  return static_cast<std::uint8_t>(color & 0xFF);
}
std::uint8_t GetGreen(COLORREF color) {
  return static_cast<std::uint8_t>((color & 0xFF00) / 256);
}
std::uint8_t GetBlue(COLORREF color) {
  return static_cast<std::uint8_t>((color & 0xFF0000) / 65536);
}

}  // namespace quenkar
