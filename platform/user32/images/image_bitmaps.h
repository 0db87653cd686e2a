// Bitmaps USER32 hands out (GetIconInfo, LoadImageA, CopyImage) made from its own pixels.
#pragma once

#include "platform/core/surface.h"
#include "platform/gdi32/objects/bitmap_object.h"

namespace quenkar::layer {

// A new bitmap holding `pixels` (0x00000000 / 0x00FFFFFF only when `bitsPixel` is 1), reporting
// `bitsPixel` to GetObjectA; null when it cannot be made.
HBITMAP BitmapFromSurface(Surface pixels, int bitsPixel, bool dibSection = false);

// Each pixel to the nearer of black and white.
Surface MonochromeSurface(Surface pixels);

// Nearest-pixel resize.
Surface ScaledSurface(const Surface& pixels, int width, int height);

// Whether a requested image size is one the layer will allocate.
bool ValidImageSize(int width, int height);

// The live bitmap named by `h`, or null.
const BitmapObject* FindBitmap(HBITMAP h);

}  // namespace quenkar::layer
