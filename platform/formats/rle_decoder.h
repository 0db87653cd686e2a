// BI_RLE8 and BI_RLE4 streams. Every read is checked; runs never wrap to the next row and
// pixels the stream does not write stay black.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

enum class RleKind { Rle8, Rle4 };

// Decodes into an image already sized to width x height (bottom-up stream, top row first out).
void DecodeRle(ByteSpan data, RleKind kind, const std::vector<std::uint32_t>& palette,
               DecodedImage& image);

// The index of the first pixel the stream writes, if it writes any.
std::optional<std::uint8_t> FirstRleIndex(ByteSpan data, RleKind kind);

}  // namespace quenkar::layer
