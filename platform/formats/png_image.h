// PNG streams inside icon and cursor files, decoded with libpng.
#pragma once

#include <optional>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

bool HasPngSignature(ByteSpan bytes);

// 32-bit pixels with straight (not premultiplied) alpha; nothing for a damaged stream or an
// image wider or taller than `maxSide`.
std::optional<DecodedImage> DecodePng(ByteSpan bytes, std::uint32_t maxSide);

}  // namespace quenkar::layer
