// Windows bitmap files (.bmp) and packed DIBs (bitmap resources: the file without its 14-byte
// file header). Hostile input gives nothing, never a read outside the buffer or an allocation
// larger than the limits allow.
#pragma once

#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

std::optional<DecodedImage> ReadBmpFile(ByteSpan file, const PaletteEditor& editPalette = {});
std::optional<DecodedImage> ReadPackedDib(ByteSpan dib, const PaletteEditor& editPalette = {});

// A bitmap file as the packed DIB a BITMAP resource holds: the headers, masks and colour table
// followed directly by the pixel data, whatever gap the file left before its pixel offset.
// Nothing for a file ReadBmpFile refuses.
std::optional<std::vector<std::byte>> PackBmpFile(ByteSpan file);

}  // namespace quenkar::layer
