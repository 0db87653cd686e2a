// The checks a safe image reader makes, applied at build time so that a damaged bitmap, icon or
// cursor fails the build instead of reaching the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/resource_generator/little_endian.h"

namespace quenkar::tools {

// A bitmap file as a packed DIB: the information header, masks and colour table followed
// directly by the pixel data, whatever gap the file left before its pixel offset.
std::vector<std::uint8_t> PackedDibOfBitmapFile(std::span<const std::uint8_t> file);

struct IconFileImage {
  std::span<const std::uint8_t> entry;  // the 16-byte directory record
  std::span<const std::uint8_t> data;   // the image bytes it points at
  std::uint16_t planes = 1;             // from the image itself
  std::uint16_t bitCount = 0;
};

// The images of an .ico (type 1) or .cur (type 2) file; throws FormatError on any bad entry.
std::vector<IconFileImage> ReadIconFile(std::span<const std::uint8_t> file,
                                        std::uint16_t expectedType);

}  // namespace quenkar::tools
