// Nearest-neighbour resizing of decoded images, for loads that ask for another size.
#pragma once

#include <optional>

#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

// Nothing when the new size is empty or beyond the bitmap limits.
std::optional<DecodedImage> ScaleImage(const DecodedImage& image, int width, int height);

// Scales the pixels, the mask and the hot spot.
std::optional<DecodedIcon> ScaleIcon(const DecodedIcon& icon, int width, int height);

}  // namespace quenkar::layer
