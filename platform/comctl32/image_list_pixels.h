// The blend that ImageList_DrawEx and ImageList_GetIcon apply to unmasked pixels.
#pragma once

#include <cstdint>

#include "platform/win32/base.h"

namespace quenkar::layer {

// 2 for ILD_BLEND50, 1 for ILD_BLEND25, 0 without blending.
int BlendQuarters(UINT style);

// The pixel of a blend colour: CLR_DEFAULT is the highlight colour.
std::uint32_t BlendColor(COLORREF color);

// `pixel` moved `quarters` quarters of the way toward `toward`, per channel, rounded.
std::uint32_t Blended(std::uint32_t pixel, std::uint32_t toward, int quarters);

}  // namespace quenkar::layer
