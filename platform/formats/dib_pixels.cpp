/*
 * Converts stored DIB rows to 32-bit pixels, with the top row first in the output. DecodeRows
 * sizes the image, finds the output row for each stored row and passes both to the indexed or the
 * direct row decoder. Those read through plain pointers without bounds checks, so the caller must
 * already have matched the data length to the stride and row count. A final pass over the finished
 * pixels detects alpha.
 */
#include "platform/formats/dib_pixels.h"

#include <bit>

namespace quenkar::layer {
namespace {

// One bit-field channel scaled to 8 bits as round(v * 255 / max).
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;

  // A zero mask leaves max at 0, which makes Extract return 0. Without the early return the shift
  // would be 32, which is undefined.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    max = mask >> shift;
  }
  // Adding max / 2 before dividing rounds to nearest: 16 in a 5-bit field gives (16 * 255 + 15) /
  // 31 = 132. The 64-bit product leaves room for masks up to 32 bits wide.
  std::uint32_t Extract(std::uint32_t pixel) const {
    if (max == 0) return 0;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>((value * 255 + max / 2) / max);
  }
};

// Repeats the top three bits in the low end so that the full range is reached: 31 becomes 248 | 7
// = 255, and 0 stays 0.
std::uint32_t Expand5(std::uint32_t v) {
  return v << 3 | v >> 2;
}

std::uint32_t ReadWord(const std::byte* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8;
}
std::uint32_t ReadDword(const std::byte* at) {
  return ReadWord(at) | ReadWord(at + 2) << 16;
}

// Pixels are packed from the high bits down. At 4 bpp pixel 0 has shift 4 and pixel 1 has shift 0,
// so byte 0xA3 gives the indices 10 and 3.
void DecodeIndexedRow(const std::byte* row, const DibHeader& header,
                      const std::vector<std::uint32_t>& palette, std::uint32_t* out,
                      std::uint8_t* indices) {
  const std::uint32_t bits = header.bitCount;
  const std::uint32_t perByte = 8 / bits;
  const std::uint32_t valueMask = (1u << bits) - 1;
  for (std::uint32_t x = 0; x < header.width; ++x) {
    const auto byte = static_cast<std::uint32_t>(row[x / perByte]);
    const std::uint32_t shift = 8 - bits * (x % perByte + 1);
    const std::uint8_t index = static_cast<std::uint8_t>(byte >> shift & valueMask);
    // The raw index is kept even when it lies past the palette and the pixel turns black.
    indices[x] = index;
    out[x] = index < palette.size() ? palette[index] : 0;
  }
}

void DecodeDirectRow(const std::byte* row, const DibHeader& header, std::uint32_t* out) {
  const bool bitfields = header.compression == DibCompression::Bitfields ||
                         header.compression == DibCompression::AlphaBitfields;
  const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]),
      alpha(header.masks[3]);
  for (std::uint32_t x = 0; x < header.width; ++x) {
    switch (header.bitCount) {
      case 24: {
        const std::byte* at = row + 3 * x;
        out[x] = static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[1]) << 8 |
                 static_cast<std::uint32_t>(at[0]);
        break;
      }
      case 16:
      case 32: {
        const std::uint32_t value =
            header.bitCount == 16 ? ReadWord(row + 2 * x) : ReadDword(row + 4 * x);
        if (bitfields) {
          out[x] = alpha.Extract(value) << 24 | red.Extract(value) << 16 |
                   green.Extract(value) << 8 | blue.Extract(value);
        } else if (header.bitCount == 16) {
          // Without masks a 16-bit pixel is read as five bits per channel with red highest, and
          // the top bit is dropped: 0x7FFF becomes 0x00FFFFFF.
          out[x] =
              Expand5(value >> 10 & 31) << 16 | Expand5(value >> 5 & 31) << 8 | Expand5(value & 31);
        } else {
          out[x] = value;  // B, G, R and the fourth byte as alpha
        }
        break;
      }
      default:
        out[x] = 0;
    }
  }
}

}  // namespace

// `rows` is separate from header.height because an icon's height also counts its mask rows.
// hasAlpha is set here but not cleared, so `image` should arrive with it false.
void DecodeRows(ByteSpan data, const DibHeader& header, std::uint32_t rows,
                const std::vector<std::uint32_t>& palette, DecodedImage& image) {
  const std::size_t width = header.width;
  const auto stride = static_cast<std::size_t>(header.Stride());
  image.width = static_cast<int>(header.width);
  image.height = static_cast<int>(rows);
  image.bitsPerPixel = header.bitCount;
  image.pixels.assign(width * rows, 0);
  if (header.Indexed()) image.indices.assign(width * rows, 0);
  for (std::uint32_t fileRow = 0; fileRow < rows; ++fileRow) {
    // In a bottom-up image of three rows, stored row 0 goes to y = 2.
    const std::size_t y = header.topDown ? fileRow : rows - 1 - fileRow;
    const std::byte* row = data.data() + fileRow * stride;
    std::uint32_t* out = image.pixels.data() + y * width;
    if (header.Indexed()) {
      DecodeIndexedRow(row, header, palette, out, image.indices.data() + y * width);
    } else {
      DecodeDirectRow(row, header, out);
    }
  }
  for (std::uint32_t pixel : image.pixels) {
    if (pixel >> 24 != 0) {
      image.hasAlpha = true;
      break;
    }
  }
}

// Looks at the first stored pixel, which belongs to the bottom row of a bottom-up image. The shift
// keeps the high bits: 0xA3 at 4 bpp gives 10, and at 8 bpp the shift is 0.
std::optional<std::uint8_t> FirstRowIndex(ByteSpan data, std::uint16_t bitCount) {
  if (data.empty() || bitCount > 8) return std::nullopt;
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(data[0]) >> (8 - bitCount));
}

}  // namespace quenkar::layer
