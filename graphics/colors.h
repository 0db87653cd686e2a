// Colour values: system-colour conversion and the red, green and blue bytes of a COLORREF.
#pragma once

#include <cstdint>

#include "platform/win32.h"

namespace quenkar {

// A value with bit 31 set names a system colour by the index in its low byte.
COLORREF ColorToRGB(std::int32_t color);
COLORREF ColorFromBGR(std::uint8_t blue, std::uint8_t green, std::uint8_t red);
std::uint8_t GetRed(COLORREF color);
std::uint8_t GetGreen(COLORREF color);
std::uint8_t GetBlue(COLORREF color);

}  // namespace quenkar
