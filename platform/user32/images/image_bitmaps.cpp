/*
 * Turns pixel surfaces into GDI bitmaps, looks bitmaps up by handle and resizes or reduces
 * surfaces on the way. ScaledSurface divides by the target size, so sizes from a caller go through
 * ValidImageSize first.
 */
#include "platform/user32/images/image_bitmaps.h"

#include "platform/formats/format_limits.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

Surface MonochromeSurface(Surface pixels) {
  for (std::uint32_t& pixel : pixels.pixels)
    pixel = MonochromePixel(PixelToRgb(pixel & 0x00FFFFFF));
  return pixels;
}

Surface ScaledSurface(const Surface& from, int width, int height) {
  if (width == from.width && height == from.height) return from;
  Surface out(width, height);
  for (int y = 0; y < height; ++y) {
    // Rounding down keeps the source row in range: enlarging 32 rows to 48, row 47 reads 47 * 32 /
    // 48 = 31.
    const std::uint32_t* row = from.Row(static_cast<int>(std::int64_t{y} * from.height / height));
    std::uint32_t* to = out.Row(y);
    for (int x = 0; x < width; ++x) to[x] = row[std::int64_t{x} * from.width / width];
  }
  return out;
}

bool ValidImageSize(int width, int height) {
  // The sign tests come first so that a negative side cannot turn into a large unsigned one, and
  // the area is multiplied in 64 bits so that it cannot wrap.
  return width > 0 && height > 0 && static_cast<std::uint32_t>(width) <= kMaxBitmapSide &&
         static_cast<std::uint32_t>(height) <= kMaxBitmapSide &&
         std::uint64_t(width) * std::uint64_t(height) <= kMaxBitmapPixels;
}

// The pixels move into the bitmap: a large image is never held twice.
HBITMAP BitmapFromSurface(Surface pixels, int bitsPixel, bool dibSection) {
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->bitsPixel = bitsPixel;
  bitmap->pixels = std::move(pixels);
  bitmap->dibSection = dibSection;
  return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

const BitmapObject* FindBitmap(HBITMAP h) {
  return FindLiveObject<BitmapObject>(h);
}

}  // namespace quenkar::layer
