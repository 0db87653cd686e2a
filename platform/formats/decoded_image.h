// What the image readers produce: plain pixels, independent of any GDI object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quenkar::layer {

struct DecodedImage {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, top row first. The alpha byte is the source's fourth byte (32 bpp) or 0.
  std::vector<std::uint32_t> pixels;
  // Colour-table index of every pixel (top row first) for 1, 4 and 8 bpp sources; empty
  // otherwise. Pixels an RLE stream never writes read 0 here and black in `pixels`.
  std::vector<std::uint8_t> indices;
  // The colour table as used for the conversion, 0x00RRGGBB.
  std::vector<std::uint32_t> palette;
  int bitsPerPixel = 0;  // of the source
  // Red, green and blue bit fields of a 16- or 32-bpp source that gives them; zeros otherwise.
  std::array<std::uint32_t, 3> masks{};
  bool hasAlpha = false;  // some pixel has a nonzero alpha byte
};

// An icon or cursor image: the colour (XOR) pixels and the AND mask.
struct DecodedIcon {
  DecodedImage image;
  std::vector<std::uint8_t> mask;  // one byte per pixel, top row first: 1 keeps the destination
  bool monochrome = false;         // 1-bpp source: the XOR bits are `image.indices`
  int hotSpotX = 0;
  int hotSpotY = 0;
};

// Lets the loader change a colour table after it is read and before any pixel is converted.
// `firstIndex` is the index of the first pixel in the pixel data, if there is one.
using PaletteEditor = std::function<void(std::vector<std::uint32_t>& palette,
                                         std::optional<std::uint8_t> firstIndex)>;

}  // namespace quenkar::layer
