// The information header of a device-independent bitmap (the part after a .bmp file's 14-byte
// file header, and the image format inside .ico and .cur files), read and validated.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"

namespace quenkar::layer {

enum class DibCompression : std::uint32_t {
  Rgb = 0,
  Rle8 = 1,
  Rle4 = 2,
  Bitfields = 3,
  AlphaBitfields = 6,
};

// Which limits apply: a bitmap, or one image of an icon or cursor (doubled height, no RLE).
enum class DibUse { Bitmap, IconImage };

struct DibHeader {
  std::uint32_t headerSize = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;  // rows in the data; for icon images both masks together
  bool topDown = false;
  std::uint16_t bitCount = 0;
  DibCompression compression = DibCompression::Rgb;
  std::uint32_t sizeImage = 0;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha; only for bit fields
  std::uint32_t paletteCount = 0;        // entries in the file, read only for 1, 4, 8 bpp
  std::uint32_t paletteEntrySize = 4;    // 3 after a core header
  std::uint64_t paletteOffset = 0;       // from the start of the header
  std::uint64_t tableEnd = 0;            // the smallest possible pixel offset

  bool Indexed() const { return bitCount <= 8; }
  bool Rle() const {
    return compression == DibCompression::Rle8 || compression == DibCompression::Rle4;
  }
  // Bytes of one uncompressed row, padded to 4 bytes.
  std::uint64_t Stride() const { return RowStride(width, bitCount); }

  static std::uint64_t RowStride(std::uint64_t width, std::uint64_t bits) {
    return (width * bits + 31) / 32 * 4;
  }
};

// `dib` starts at the information header and runs to the end of the data. Returns nothing for
// any header the layer refuses; the colour table is known to fit inside `dib`.
std::optional<DibHeader> ParseDibHeader(const ByteReader& dib, DibUse use);

// The colour table as 0x00RRGGBB values (empty for depths above 8).
std::vector<std::uint32_t> ReadPalette(const ByteReader& dib, const DibHeader& header);

}  // namespace quenkar::layer
