/*
 * Resizes decoded images and icons by picking one source pixel for each target pixel, with no
 * blending. ScaleImage checks the requested size, then runs ScalePlane over the colours and the
 * palette indices with the same sizes, so the two stay in step. ScaleIcon builds on it and carries
 * the mask and hot spot along.
 */
#include "platform/formats/image_scaling.h"

#include <cstddef>

#include "platform/formats/format_limits.h"

namespace quenkar::layer {
namespace {

template <class T>
std::vector<T> ScalePlane(const std::vector<T>& plane, int fromWidth, int fromHeight, int width,
                          int height) {
  // A plane the image does not carry stays empty; the loop below would otherwise read from a
  // vector without elements.
  if (plane.empty()) return {};
  std::vector<T> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The product is taken in 64 bits so it cannot overflow, and the division rounds down, which
    // keeps the row below fromHeight: growing 2 rows to 4 reads rows 0, 0, 1, 1.
    const auto sourceY =
        static_cast<std::size_t>(static_cast<std::int64_t>(y) * fromHeight / height);
    for (int x = 0; x < width; ++x) {
      const auto sourceX =
          static_cast<std::size_t>(static_cast<std::int64_t>(x) * fromWidth / width);
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)] =
          plane[sourceY * static_cast<std::size_t>(fromWidth) + sourceX];
    }
  }
  return out;
}

bool WithinLimits(int width, int height) {
  // The signs are tested first, because a negative side would turn into a huge value in the
  // unsigned casts.
  return width > 0 && height > 0 && static_cast<std::uint32_t>(width) <= kMaxBitmapSide &&
         static_cast<std::uint32_t>(height) <= kMaxBitmapSide &&
         static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxBitmapPixels;
}

}  // namespace

std::optional<DecodedImage> ScaleImage(const DecodedImage& image, int width, int height) {
  if (!WithinLimits(width, height)) return std::nullopt;
  if (width == image.width && height == image.height) return image;
  DecodedImage out = image;
  out.width = width;
  out.height = height;
  out.pixels = ScalePlane(image.pixels, image.width, image.height, width, height);
  out.indices = ScalePlane(image.indices, image.width, image.height, width, height);
  return out;
}

std::optional<DecodedIcon> ScaleIcon(const DecodedIcon& icon, int width, int height) {
  const DecodedImage& image = icon.image;
  auto scaled = ScaleImage(image, width, height);
  if (!scaled) return std::nullopt;
  if (width == image.width && height == image.height) return icon;
  DecodedIcon out;
  out.image = std::move(*scaled);
  out.mask = ScalePlane(icon.mask, image.width, image.height, width, height);
  out.monochrome = icon.monochrome;
  // The hot spot moves in proportion: x = 10 in a 32-pixel-wide icon becomes 15 at width 48.
  out.hotSpotX = static_cast<int>(static_cast<std::int64_t>(icon.hotSpotX) * width / image.width);
  out.hotSpotY = static_cast<int>(static_cast<std::int64_t>(icon.hotSpotY) * height / image.height);
  return out;
}

}  // namespace quenkar::layer
