/*
 * Turns the raw bytes of a DIB header into a checked DibHeader, then reads the colour table that
 * header locates. ParseDibHeader settles the header size first and passes the fields to the
 * 12-byte or the longer parser; both send the dimensions through CheckSize before using them, and
 * ParseDibHeader finishes by proving that the colour table fits in the data. ReadPalette relies on
 * the offset and count left by that work. A rejected header leaves its reason with Refuse, and the
 * caller gets an empty optional.
 */
#include "platform/formats/dib_header.h"

#include <bit>
#include <vector>

#include "platform/formats/format_limits.h"
#include "platform/formats/refusal.h"

namespace quenkar::layer {
namespace {

constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;

bool KnownHeaderSize(std::uint32_t size) {
  return size == kCoreHeader || size == kInfoHeader || size == 52 || size == 56 || size == 108 ||
         size == 124;
}

// The compression value is cast straight from the file, so it may match no enumerator; the switch
// then falls through to false. RLE is refused for icon images, whose rows are decoded at a fixed
// stride.
bool ValidPair(std::uint16_t bits, DibCompression compression, DibUse use) {
  switch (compression) {
    case DibCompression::Rgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case DibCompression::Rle8:
      return use == DibUse::Bitmap && bits == 8;
    case DibCompression::Rle4:
      return use == DibUse::Bitmap && bits == 4;
    case DibCompression::Bitfields:
    case DibCompression::AlphaBitfields:
      return bits == 16 || bits == 32;
  }
  return false;
}

// Shifting out the trailing zeros leaves a run that must have the form 2^n - 1. For 0x07E0 the run
// is 0x3F, and 0x3F & 0x40 is 0, so it passes; 0x0500 gives 5, and 5 & 6 is 4, so it fails. A full
// 32-bit mask passes because run + 1 wraps to 0.
bool ValidMask(std::uint32_t mask, std::uint16_t bits) {
  if (mask == 0) return false;
  // The depth test comes first because shifting a 32-bit value by 32 is undefined.
  if (bits < 32 && (mask >> bits) != 0) return false;
  const std::uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;  // one contiguous run of ones
}

// `seen` gathers the bits already claimed, so a mask that shares a bit with an earlier one is
// refused. Red, green and blue must each be present.
bool ValidMasks(const std::array<std::uint32_t, 4>& masks, std::uint16_t bits) {
  std::uint32_t seen = 0;
  for (std::size_t i = 0; i < masks.size(); ++i) {
    if (i == 3 && masks[i] == 0) break;  // alpha is optional
    if (!ValidMask(masks[i], bits) || (seen & masks[i]) != 0) return false;
    seen |= masks[i];
  }
  return true;
}

struct Size {
  std::uint32_t width;
  std::uint32_t height;
  bool topDown;
};

// Takes 64-bit values so that the unsigned 16-bit fields of a core header and the signed 32-bit
// fields of the longer ones share one check. A height of -480 yields 480 rows with topDown set.
std::optional<Size> CheckSize(std::int64_t width, std::int64_t height, DibUse use) {
  if (width < 1) return Refuse("the width must be positive");
  if (height == 0 || height == INT32_MIN) return Refuse("the height is 0 or out of range");
  const bool topDown = height < 0;
  const std::uint64_t rows = static_cast<std::uint64_t>(topDown ? -height : height);
  const auto columns = static_cast<std::uint64_t>(width);
  // The stored height counts the colour rows and the mask rows, so a 32 x 32 icon has height 64,
  // and the limit applies to half of it.
  if (use == DibUse::IconImage) {
    if (topDown || rows % 2 != 0)
      return Refuse("an icon image's height must be positive and even (both masks)");
    if (columns > kMaxIconSide || rows / 2 > kMaxIconSide)
      return Refuse("an icon image is larger than 256 x 256");
  } else if (columns > kMaxBitmapSide || rows > kMaxBitmapSide) {
    // Each side is limited before the product is tested: 65535 x 65535 pass the side limits but
    // exceed the pixel limit.
    return Refuse("the bitmap is wider or taller than 65535");
  } else if (columns * rows > kMaxBitmapPixels) {
    return Refuse("the bitmap has more than 2^26 pixels");
  }
  return Size{static_cast<std::uint32_t>(columns), static_cast<std::uint32_t>(rows), topDown};
}

// Width and height are unsigned 16-bit fields here, so the result is never top-down, and
// compression keeps its Rgb default.
std::optional<DibHeader> ParseCoreHeader(const ByteReader& dib, DibUse use) {
  auto width = dib.U16(4), height = dib.U16(6), planes = dib.U16(8), bits = dib.U16(10);
  if (!width || !height || !planes || !bits) return Refuse("the bitmap header is truncated");
  auto size = CheckSize(*width, *height, use);
  if (!size) return std::nullopt;
  if (*planes != 1) return Refuse("the number of planes is not 1");
  if (*bits != 1 && *bits != 4 && *bits != 8 && *bits != 24)
    return Refuse("the bit depth is not 1, 4, 8 or 24");
  DibHeader header;
  header.headerSize = kCoreHeader;
  header.width = size->width;
  header.height = size->height;
  header.bitCount = *bits;
  // This header has no count of used colours, so the table is taken as full: 8 bpp means 256
  // entries of 3 bytes, or 768 bytes starting at offset 12.
  header.paletteCount = *bits <= 8 ? 1u << *bits : 0;
  header.paletteEntrySize = 3;
  header.paletteOffset = kCoreHeader;
  return header;
}

// Expects the caller to have matched headerSize against the known sizes and the data. The fixed
// fields all lie within the first 40 bytes, which the longer headers share.
std::optional<DibHeader> ParseInfoHeader(const ByteReader& dib, std::uint32_t headerSize,
                                         DibUse use) {
  auto width = dib.I32(4), height = dib.I32(8);
  auto planes = dib.U16(12), bits = dib.U16(14);
  auto compression = dib.U32(16), sizeImage = dib.U32(20), colorsUsed = dib.U32(32);
  if (!width || !height || !planes || !bits || !compression || !sizeImage || !colorsUsed)
    return Refuse("the bitmap header is truncated");
  auto size = CheckSize(*width, *height, use);
  if (!size) return std::nullopt;
  if (*planes != 1) return Refuse("the number of planes is not 1");
  DibHeader header;
  header.headerSize = headerSize;
  header.width = size->width;
  header.height = size->height;
  header.topDown = size->topDown;
  header.bitCount = *bits;
  header.compression = static_cast<DibCompression>(*compression);
  header.sizeImage = *sizeImage;
  // Must precede the code below, which relies on a known compression and, for indexed images, on a
  // depth of 1, 4 or 8 when it shifts by bitCount.
  if (!ValidPair(header.bitCount, header.compression, use))
    return Refuse("the bit depth and compression do not go together");
  if (header.topDown && header.Rle()) return Refuse("a top-down bitmap cannot be compressed");

  std::uint64_t tableStart = headerSize;
  const bool bitfields = header.compression == DibCompression::Bitfields ||
                         header.compression == DibCompression::AlphaBitfields;
  // The masks start at offset 40 in each layout. After a 40-byte header they are extra data and
  // push the colour table back to 52 (three masks) or 56 (four). In longer headers they are part
  // of headerSize, so tableStart stays put. A 52-byte header has room for three, which leaves
  // alpha at 0.
  if (bitfields) {
    const bool withAlpha = header.compression == DibCompression::AlphaBitfields;
    std::uint64_t maskStart = 40;
    std::uint32_t maskCount = 3;
    if (headerSize == kInfoHeader) {
      maskCount = withAlpha ? 4 : 3;
      tableStart += 4 * maskCount;
    } else if (headerSize >= 56) {
      maskCount = 4;
    }
    for (std::uint32_t i = 0; i < maskCount; ++i) {
      auto mask = dib.U32(maskStart + 4 * i);
      if (!mask) return Refuse("the colour masks are truncated");
      header.masks[i] = *mask;
    }
    if (!ValidMasks(header.masks, header.bitCount))
      return Refuse("a colour mask is empty, not contiguous, outside the pixel or overlapping");
  }

  // At 4 bpp the maximum is 16: a stored count of 0 means 16 entries, and 17 is refused. Above 8
  // bpp the maximum is 0 and a nonzero count is kept, because the table still takes up space
  // before the pixels even though ReadPalette ignores it.
  const std::uint32_t maximum = header.Indexed() ? 1u << header.bitCount : 0;
  if (header.Indexed() && *colorsUsed > maximum)
    return Refuse("the colour table has more entries than the depth allows");
  header.paletteCount = *colorsUsed != 0 ? *colorsUsed : maximum;
  header.paletteOffset = tableStart;
  return header;
}

}  // namespace

// The checks widen step by step: 12 bytes for the smallest header, then a known size, then that
// many bytes. The parsers depend on this order.
std::optional<DibHeader> ParseDibHeader(const ByteReader& dib, DibUse use) {
  auto headerSize = dib.U32(0);
  if (!headerSize || !dib.Has(0, 12)) return Refuse("the bitmap header is truncated");
  if (!KnownHeaderSize(*headerSize))
    return Refuse("the bitmap header's size is not one Windows defines");
  if (!dib.Has(0, *headerSize)) return Refuse("the bitmap header is truncated");
  if (use == DibUse::IconImage && *headerSize != kCoreHeader && *headerSize != kInfoHeader)
    return Refuse("an icon image's header is neither BITMAPCOREHEADER nor BITMAPINFOHEADER");
  auto header = *headerSize == kCoreHeader ? ParseCoreHeader(dib, use)
                                           : ParseInfoHeader(dib, *headerSize, use);
  if (!header) return std::nullopt;
  // Computed in 64 bits because a count above 8 bpp has no upper limit yet; 0x40000000 entries of
  // 4 bytes would wrap to 0 in 32 bits and pass the check below.
  const std::uint64_t tableBytes = std::uint64_t{header->paletteCount} * header->paletteEntrySize;
  if (!dib.Has(header->paletteOffset, tableBytes)) return Refuse("the colour table is truncated");
  header->tableEnd = header->paletteOffset + tableBytes;
  return header;
}

// Entries are stored blue, green, red, so the bytes 10 20 30 (hex) become 0x00302010. The step is
// the entry size, which skips the fourth byte of 4-byte entries. The result is also empty if the
// table cannot be read.
std::vector<std::uint32_t> ReadPalette(const ByteReader& dib, const DibHeader& header) {
  std::vector<std::uint32_t> palette;
  if (!header.Indexed()) return palette;
  auto table =
      dib.Bytes(header.paletteOffset, std::uint64_t{header.paletteCount} * header.paletteEntrySize);
  if (!table) return palette;
  palette.reserve(header.paletteCount);
  for (std::size_t at = 0; at + 3 <= table->size(); at += header.paletteEntrySize) {
    const auto blue = static_cast<std::uint32_t>((*table)[at]);
    const auto green = static_cast<std::uint32_t>((*table)[at + 1]);
    const auto red = static_cast<std::uint32_t>((*table)[at + 2]);
    palette.push_back(red << 16 | green << 8 | blue);
  }
  return palette;
}

}  // namespace quenkar::layer
