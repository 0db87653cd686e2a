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

// Which bits of a 16- or 32-bit pixel hold each colour (BI_BITFIELDS).
struct ChannelMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;

  bool None() const { return !red && !green && !blue; }
  bool operator==(const ChannelMasks&) const = default;
};

// The masks a 16-bit (5-5-5) or 32-bit (8-8-8) BI_RGB row has; none for other depths.
ChannelMasks DefaultMasks(int bitsPixel);

// Whether each mask is one run of bits, none overlaps another and all lie inside the pixel.
bool UsableMasks(const ChannelMasks& masks, int bitsPixel);

// How a row is packed. Rows of 1, 4 and 8 bits index `table`; 24 bits are B-G-R; 16 and 32 bits
// follow `masks`, and without them are 5-5-5 and B-G-R-X with the fourth byte kept.
struct RowFormat {
  int bitsPixel = 32;
  std::span<const std::uint32_t> table;
  ChannelMasks masks;
};

void DecodeRow(const BYTE* row, const RowFormat& format, std::uint32_t* out, int width);
void EncodeRow(const std::uint32_t* pixels, int width, const RowFormat& format, BYTE* row);
// Writes the pixel at `x` alone: the bits of its neighbours in a shared byte stay.
void EncodePixel(std::uint32_t pixel, int x, const RowFormat& format, BYTE* row);

}  // namespace quenkar::layer
