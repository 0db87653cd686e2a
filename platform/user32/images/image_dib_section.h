// DIB sections USER32 hands out (LoadImageA and CopyImage with LR_CREATEDIBSECTION): made by
// CreateDIBSection, then filled with an image's rows.
#pragma once

#include "platform/formats/decoded_image.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

struct BitmapObject;

// A bottom-up DIB section at `image`'s depth with its colour table (1, 4 and 8 bits) and bit
// fields (16 and 32). Rows of a colour table take the image's indices, or the nearest entries
// when it has none. Null when the section cannot be made.
HBITMAP DibSectionFromImage(const DecodedImage& image);

// Nearest-pixel resize of the pixels and the indices together, to a size within the bitmap
// limits.
DecodedImage ScaledImage(DecodedImage image, int width, int height);

// One bit a pixel, black at 0 and white at 1, each colour to the nearer of the two.
DecodedImage MonochromeImage(DecodedImage image);

// A bitmap's pixels, depth, colour table and bit fields as an image, top row first. A device
// bitmap's table is the device colours of its depth; its pixels carry no indices.
DecodedImage ImageOfBitmap(const BitmapObject& bitmap);

}  // namespace quenkar::layer
