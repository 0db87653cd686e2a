/*
 * Recognises PNG streams by their eight-byte signature and decodes them through libpng's
 * simplified read API. DecodePng goes from signature to header to size check to pixels, and each
 * failing step ends in Refuse with its own reason. The PngImage guard lives for the whole decode,
 * so the early returns need no cleanup of their own.
 */
#include "platform/formats/png_image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/formats/refusal.h"

namespace quenkar::layer {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Frees libpng's decoder state on every path out.
struct PngImage {
  png_image image{};
  // libpng refuses a png_image whose version is not set, so this must precede the first call.
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

static_assert(std::endian::native == std::endian::little, "BGRA bytes read as 0xAARRGGBB");

}  // namespace

bool HasPngSignature(ByteSpan bytes) {
  if (bytes.size() < kSignature.size()) return false;
  return std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::optional<DecodedImage> DecodePng(ByteSpan bytes, std::uint32_t maxSide) {
  if (!HasPngSignature(bytes)) return Refuse("not a PNG stream");
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
    return Refuse("the PNG stream's header is damaged");
  // Tested before the pixel buffer is sized, so a header claiming huge sides costs no allocation.
  if (png.image.width == 0 || png.image.height == 0 || png.image.width > maxSide ||
      png.image.height > maxSide)
    return Refuse("the PNG image's size is outside the limits (1 .. 1024 in icons)");
  // Set between the two libpng calls: the first one stores the file's own format here, and the
  // second converts to whatever it finds.
  png.image.format = PNG_FORMAT_BGRA;
  DecodedImage result;
  result.width = static_cast<int>(png.image.width);
  result.height = static_cast<int>(png.image.height);
  result.bitsPerPixel = 32;
  result.pixels.resize(std::size_t{png.image.width} * png.image.height);
  // BGRA bytes in memory are 0xAARRGGBB words on this little-endian layer.
  if (!png_image_finish_read(&png.image, nullptr, result.pixels.data(), 0, nullptr))
    return Refuse("the PNG stream is damaged");
  result.hasAlpha = true;
  return result;
}

}  // namespace quenkar::layer
