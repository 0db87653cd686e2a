// Conversion of uncompressed DIB rows to 32-bit pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/decoded_image.h"
#include "platform/formats/dib_header.h"

namespace quenkar::layer {

// Sizes `image` to width x rows and fills it from `data`, which must hold rows x stride bytes
// in the header's row order. Indexed depths go through `palette`; an index past its end is
// black.
void DecodeRows(ByteSpan data, const DibHeader& header, std::uint32_t rows,
                const std::vector<std::uint32_t>& palette, DecodedImage& image);

// The colour-table index of the first pixel of uncompressed indexed data.
std::optional<std::uint8_t> FirstRowIndex(ByteSpan data, std::uint16_t bitCount);

// Pixel `x` of a row of 1-bpp pixels, the most significant bit leftmost.
inline bool MonochromeBit(ByteSpan row, std::uint32_t x) {
  return (static_cast<std::uint8_t>(row[x / 8]) >> (7 - x % 8) & 1) != 0;
}

}  // namespace quenkar::layer
