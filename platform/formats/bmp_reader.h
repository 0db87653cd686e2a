// Windows bitmap files (.bmp) and packed DIBs (bitmap resources: the file without its 14-byte
// file header). Hostile input gives nothing, never a read outside the buffer or an allocation
// larger than the limits allow.
#pragma once

#include <optional>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

std::optional<DecodedImage> ReadBmpFile(ByteSpan file, const PaletteEditor& editPalette = {});
std::optional<DecodedImage> ReadPackedDib(ByteSpan dib, const PaletteEditor& editPalette = {});

}  // namespace quenkar::layer
