// One image of an icon or cursor: a PNG stream, or a DIB whose doubled height holds the colour
// (XOR) bitmap followed by the 1-bpp AND mask.
#pragma once

#include <optional>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

// The hot spot is left at the centre; cursor readers set their own.
std::optional<DecodedIcon> DecodeIconImage(ByteSpan image);

// Colour depth from the image's own header (PNG counts as 32), or 0 when unreadable. Used to
// rank images before decoding them.
int IconImageDepth(ByteSpan image);

}  // namespace quenkar::layer
