// Builders of small image files in memory (BMP, packed DIB, ICO, CUR, PNG) for the reader tests,
// the loader tests and the fuzzers' seed corpus.
#pragma once

#include <png.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quenkar::image_files {

using Bytes = std::vector<std::byte>;

class ByteWriter {
 public:
  void U8(std::uint32_t v) { bytes_.push_back(static_cast<std::byte>(v & 0xFF)); }
  void U16(std::uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Append(std::span<const std::byte> more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }
  void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, std::byte{0}); }
  std::size_t size() const { return bytes_.size(); }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

inline Bytes FromBytes(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::byte>(v));
  return out;
}

inline void PutU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::byte>(v >> (8 * i) & 0xFF);
}
inline void PutU16(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 2; ++i) bytes.at(at + i) = static_cast<std::byte>(v >> (8 * i) & 0xFF);
}

// Packs `rows` rows of `width` values of `bits` each (1, 4, 8, 16, 24, 32) into BMP rows padded
// to 4 bytes, in the order given: value(x, fileRow).
inline Bytes PackRows(int width, int rows, int bits,
                      const std::function<std::uint32_t(int x, int fileRow)>& value) {
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  Bytes out(stride * static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    std::byte* row = out.data() + stride * r;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = value(x, r);
      if (bits < 8) {
        const int perByte = 8 / bits;
        const int shift = 8 - bits * (x % perByte + 1);
        row[x / perByte] |= static_cast<std::byte>((v & ((1u << bits) - 1)) << shift);
      } else {
        for (int b = 0; b < bits / 8; ++b)
          row[static_cast<std::size_t>(x) * (bits / 8) + b] =
              static_cast<std::byte>(v >> (8 * b) & 0xFF);
      }
    }
  }
  return out;
}

struct DibLayout {
  int headerSize = 40;  // 12, 40, 52, 56, 108, 124
  int width = 2;
  int height = 2;  // negative: top-down
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;       // 0x00RRGGBB
  std::optional<std::uint32_t> colorsUsed;  // written as given; default palette.size() (0 at 12)
  std::array<std::uint32_t, 4> masks{};     // red, green, blue, alpha (bit fields only)
  Bytes pixels;                             // rows or RLE stream, as they appear in the file
  std::uint32_t sizeImage = 0;
  int planes = 1;
};

// A packed DIB: header, masks when a 40-byte header uses bit fields, colour table, pixels.
inline Bytes PackedDib(const DibLayout& layout) {
  ByteWriter out;
  out.U32(static_cast<std::uint32_t>(layout.headerSize));
  if (layout.headerSize == 12) {
    out.U16(static_cast<std::uint32_t>(layout.width));
    out.U16(static_cast<std::uint32_t>(layout.height));
    out.U16(static_cast<std::uint32_t>(layout.planes));
    out.U16(static_cast<std::uint32_t>(layout.bitCount));
  } else {
    out.I32(layout.width);
    out.I32(layout.height);
    out.U16(static_cast<std::uint32_t>(layout.planes));
    out.U16(static_cast<std::uint32_t>(layout.bitCount));
    out.U32(layout.compression);
    out.U32(layout.sizeImage);
    out.U32(2835);
    out.U32(2835);
    out.U32(layout.colorsUsed.value_or(static_cast<std::uint32_t>(layout.palette.size())));
    out.U32(0);
    if (layout.headerSize >= 52)
      for (int i = 0; i < 3; ++i) out.U32(layout.masks[i]);
    if (layout.headerSize >= 56) out.U32(layout.masks[3]);
    out.Zeros(static_cast<std::size_t>(layout.headerSize) - out.size());
    const bool bitfields = layout.compression == 3 || layout.compression == 6;
    if (layout.headerSize == 40 && bitfields)
      for (int i = 0; i < (layout.compression == 6 ? 4 : 3); ++i) out.U32(layout.masks[i]);
  }
  for (std::uint32_t colour : layout.palette) {
    out.U8(colour);
    out.U8(colour >> 8);
    out.U8(colour >> 16);
    if (layout.headerSize != 12) out.U8(0);
  }
  out.Append(layout.pixels);
  return out.Take();
}

// A .bmp file: the 14-byte file header in front of the packed DIB, pixels right after the table
// unless `offBits` says otherwise.
inline Bytes BmpFile(const DibLayout& layout, std::optional<std::uint32_t> offBits = std::nullopt) {
  const Bytes dib = PackedDib(layout);
  ByteWriter out;
  out.U8('B');
  out.U8('M');
  out.U32(static_cast<std::uint32_t>(14 + dib.size()));
  out.U32(0);
  out.U32(offBits.value_or(static_cast<std::uint32_t>(14 + dib.size() - layout.pixels.size())));
  out.Append(dib);
  return out.Take();
}

// 1,080 bytes declaring 8192 x 8192 pixels of RLE8 that end at once: the largest image the
// readers accept, from almost nothing.
inline Bytes RleBombBmp() {
  DibLayout layout;
  layout.width = 8192;
  layout.height = 8192;
  layout.bitCount = 8;
  layout.compression = 1;  // BI_RLE8
  layout.palette.assign(256, 0x808080);
  layout.pixels = {std::byte{0}, std::byte{1}};  // end of bitmap
  return BmpFile(layout);
}

// One icon image as a DIB: colour rows at `bitCount` then the AND mask, both bottom-up, with the
// header's height doubled. `colour(x, y)` and `andBit(x, y)` take top-down coordinates.
inline Bytes IconDib(int width, int height, int bitCount, std::vector<std::uint32_t> palette,
                     const std::function<std::uint32_t(int x, int y)>& colour,
                     const std::function<bool(int x, int y)>& andBit, bool withMask = true) {
  DibLayout layout;
  layout.width = width;
  layout.height = 2 * height;
  layout.bitCount = bitCount;
  layout.palette = std::move(palette);
  layout.pixels =
      PackRows(width, height, bitCount, [&](int x, int r) { return colour(x, height - 1 - r); });
  if (withMask) {
    const Bytes mask = PackRows(width, height, 1, [&](int x, int r) {
      return static_cast<std::uint32_t>(andBit(x, height - 1 - r));
    });
    layout.pixels.insert(layout.pixels.end(), mask.begin(), mask.end());
  }
  return PackedDib(layout);
}

// A PNG stream of straight-alpha 0xAARRGGBB pixels, top row first.
inline Bytes PngStream(int width, int height, const std::vector<std::uint32_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr))
    return {};
  out.resize(size);
  return out;
}

struct IconEntryLayout {
  Bytes data;
  int width = 0;  // directory size (256 written as 0)
  int height = 0;
  int hotSpotX = 0;  // cursors; icons write planes 1 and the depth here
  int hotSpotY = 0;
  int bitCount = 0;
};

// An .ico (type 1) or .cur (type 2) file holding the entries in order.
inline Bytes IconFile(int type, const std::vector<IconEntryLayout>& entries) {
  ByteWriter out;
  out.U16(0);
  out.U16(static_cast<std::uint32_t>(type));
  out.U16(static_cast<std::uint32_t>(entries.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const IconEntryLayout& entry : entries) {
    out.U8(static_cast<std::uint32_t>(entry.width) & 0xFF);
    out.U8(static_cast<std::uint32_t>(entry.height) & 0xFF);
    out.U8(0);
    out.U8(0);
    out.U16(static_cast<std::uint32_t>(type == 2 ? entry.hotSpotX : 1));
    out.U16(static_cast<std::uint32_t>(type == 2 ? entry.hotSpotY : entry.bitCount));
    out.U32(static_cast<std::uint32_t>(entry.data.size()));
    out.U32(offset);
    offset += static_cast<std::uint32_t>(entry.data.size());
  }
  for (const IconEntryLayout& entry : entries) out.Append(entry.data);
  return out.Take();
}

// A 32-bpp icon image with alpha: opaque red on the left half, transparent on the right.
inline Bytes HalfRedAlphaDib(int size) {
  return IconDib(
      size, size, 32, {}, [size](int x, int) { return x < size / 2 ? 0xFFFF0000u : 0x00000000u; },
      [size](int x, int) { return x >= size / 2; });
}

}  // namespace quenkar::image_files
