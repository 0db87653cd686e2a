// One row of packed pixels, as bitmaps and DIBs lay them out, to and from surface pixels.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// The colours of 4- and 8-bit device bitmaps and of the tables GetDIBits writes for them.
// 4 bits: the sixteen VGA colours. 8 bits: the twenty static colours at 0-9 and 246-255, a
// 6x6x6 colour cube at 10-225, black between.
std::span<const std::uint32_t> DeviceColors(int bitsPixel);

// The entry of `table` nearest to `pixel`.
unsigned NearestIndex(std::span<const std::uint32_t> table, std::uint32_t pixel);

// Rows of 1, 4 and 8 bits index `table`; 16 bits are 5-5-5, 24 bits B-G-R, 32 bits B-G-R-X
// with the fourth byte kept.
void DecodeRow(const BYTE* row, int bitsPixel, std::span<const std::uint32_t> table,
               std::uint32_t* out, int width);
void EncodeRow(const std::uint32_t* pixels, int width, int bitsPixel,
               std::span<const std::uint32_t> table, BYTE* row);

}  // namespace quenkar::layer
