/*
 * Validates bitmap, icon and cursor bytes from their headers and throws FormatError through
 * Require on bad input. Both entry points take a whole file: the bitmap one skips the 14-byte file
 * header and hands the rest to ReadDibHeader, while the icon one walks the directory and sends
 * each image to the PNG or the DIB check. ReadDibHeader does the shared work and returns a header
 * whose tableEnd lies inside the data, which its callers rely on when they subtract it from a
 * size. Sizes are computed in 64 bits so that 32-bit file fields cannot wrap the sums.
 */
#include "tools/resource_generator/image_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace quenkar::tools {

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;
constexpr std::uint64_t kMaxSide = 65535, kMaxPixels = std::uint64_t{1} << 26;
constexpr std::uint64_t kMaxIconSide = 256, kMaxPngSide = 1024;
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Filled by ReadDibHeader. The compression keeps its kRgb default for a 12-byte header, which has
// no such field.
struct DibHeader {
  std::uint32_t headerSize = 0;
  std::uint64_t width = 0;
  std::uint64_t rows = 0;  // |height|; for icons both masks together
  std::uint16_t bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t tableEnd = 0;  // header, masks and colour table
};

// Bytes in one row, rounded up to a multiple of four: 5 pixels at 24 bits are 120 bits, (120 + 31)
// / 32 gives 4, so the row takes 16 bytes.
std::uint64_t Stride(std::uint64_t width, std::uint64_t bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

// Icons are refused the run-length forms, so CheckDibImage can work out an image's size from its
// stride alone.
bool ValidDepth(std::uint32_t compression, std::uint16_t bits, bool icon) {
  switch (compression) {
    case kRgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
      return !icon && bits == 8;
    case kRle4:
      return !icon && bits == 4;
    case kBitfields:
      return bits == 16 || bits == 32;
    case kAlphaBitfields:
      return !icon && (bits == 16 || bits == 32);
    default:
      return false;
  }
}

// Each mask one contiguous run inside the pixel, none overlapping another.
void CheckMasks(const std::vector<std::uint32_t>& masks, std::uint16_t bits) {
  std::uint32_t seen = 0;
  for (std::uint32_t mask : masks) {
    // Must come before the shift below: countr_zero of 0 is 32, and shifting a 32-bit value by 32
    // is undefined.
    Require(mask != 0, "a colour mask is zero");
    // The 32-bit case is tested first because mask >> 32 would be undefined too.
    Require(bits == 32 || mask >> bits == 0, "a colour mask lies outside the pixel");
    // Shifted down to bit 0, a contiguous run is one less than a power of two. 0x07E0 becomes
    // 0x3F, and 0x3F & 0x40 is 0; 0x0500 becomes 5, and 5 & 6 is 4, so it is refused.
    const std::uint32_t run = mask >> std::countr_zero(mask);
    Require((run & (run + 1)) == 0, "a colour mask is not contiguous");
    Require((seen & mask) == 0, "colour masks overlap");
    seen |= mask;
  }
}

DibHeader ReadDibHeader(std::span<const std::uint8_t> dib, bool icon) {
  const LittleEndian in(dib);
  Require(dib.size() >= 12, "the bitmap header is truncated");
  DibHeader header;
  header.headerSize = in.U32(0);
  const std::uint32_t size = header.headerSize;
  const bool known =
      icon ? (size == 12 || size == 40)
           : (size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124);
  Require(known, "unsupported bitmap header size");
  Require(size <= dib.size(), "the bitmap header is truncated");

  std::uint64_t colours = 0;
  std::uint64_t entrySize = 4;
  std::uint64_t maskBytes = 0;
  std::int64_t height = 0;
  // The 12-byte header has unsigned 16-bit sides, 3-byte colour entries and no colour count, so at
  // 8 bits or fewer the table is taken as full: 256 entries of 3 bytes at 8 bits.
  if (size == 12) {
    header.width = in.U16(4);
    height = in.U16(6);
    Require(in.U16(8) == 1, "planes must be 1");
    header.bitCount = in.U16(10);
    const std::uint16_t bits = header.bitCount;
    Require(bits == 1 || bits == 4 || bits == 8 || bits == 24, "unsupported bit depth");
    Require(header.width >= 1 && height >= 1, "empty bitmap");
    colours = bits <= 8 ? std::uint64_t{1} << bits : 0;
    entrySize = 3;
  } else {
    const std::int32_t width = in.I32(4);
    height = in.I32(8);
    Require(in.U16(12) == 1, "planes must be 1");
    header.bitCount = in.U16(14);
    header.compression = in.U32(16);
    const std::uint32_t used = in.U32(32);
    Require(width >= 1, "the width must be positive");
    header.width = static_cast<std::uint64_t>(width);
    Require(height != 0 && height != std::numeric_limits<std::int32_t>::min(), "bad height");
    const std::uint16_t bits = header.bitCount;
    Require(ValidDepth(header.compression, bits, icon), "bad depth and compression pair");
    Require(height > 0 || header.compression == kRgb || header.compression == kBitfields,
            "a top-down bitmap cannot be compressed");
    if (header.compression == kBitfields || header.compression == kAlphaBitfields) {
      const bool alpha = header.compression == kAlphaBitfields;
      std::vector<std::uint32_t> masks;
      // After a 40-byte header the masks are extra bytes that push the colour table back, so they
      // count in maskBytes. The longer headers hold the masks inside themselves, and maskBytes
      // stays 0.
      if (size == 40) {
        maskBytes = alpha ? 16 : 12;
        for (std::uint64_t at = 40; at < 40 + maskBytes; at += 4) masks.push_back(in.U32(at));
      } else {
        for (std::uint64_t at = 40; at < 52; at += 4) masks.push_back(in.U32(at));
        if (alpha && size >= 56) masks.push_back(in.U32(52));
      }
      CheckMasks(masks, bits);
    }
    if (bits <= 8) {
      Require(used <= (1u << bits), "more colours than the depth allows");
      // A count of 0 means a full table, 16 entries at 4 bits.
      colours = used ? used : std::uint64_t{1} << bits;
    } else {
      // Above 8 bits the count is not bounded here; the tableEnd check below stops one that does
      // not fit the data.
      colours = used;
    }
  }
  // A negative height marks a top-down bitmap; the sign is dropped once the checks that need it
  // are done.
  header.rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  if (icon) {
    Require(header.width <= kMaxIconSide, "an icon image is wider than 256");
    // The stored height covers the colour rows and the mask rows, so a 32-pixel icon says 64.
    Require(height > 0 && height % 2 == 0, "an icon image's height must be positive and even");
    Require(header.rows / 2 <= kMaxIconSide, "an icon image is taller than 256");
  } else {
    Require(header.width <= kMaxSide && header.rows <= kMaxSide, "the bitmap is too large");
    // The limit is 2^26 pixels: 8192 x 8192 just passes, although each side could be far longer by
    // itself.
    Require(header.width * header.rows <= kMaxPixels, "the bitmap has too many pixels");
  }
  // A 40-byte header at 8 bits with a count of 0 gives 40 + 0 + 256 * 4 = 1064.
  header.tableEnd = size + maskBytes + colours * entrySize;
  Require(header.tableEnd <= dib.size(), "the colour table is truncated");
  return header;
}

bool IsUncompressed(std::uint32_t compression) {
  return compression == kRgb || compression == kBitfields || compression == kAlphaBitfields;
}

void CheckPngImage(std::span<const std::uint8_t> data, IconFileImage& image) {
  // 24 bytes reach through the signature (8), the chunk length and type (4 each), and the width
  // and height (4 each). Nothing after them is examined.
  Require(data.size() >= 24, "a PNG image is truncated");
  Require(std::equal(data.begin() + 12, data.begin() + 16, "IHDR"), "a PNG image lacks IHDR");
  auto bigEndian = [&](std::size_t at) {
    return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
           std::uint32_t{data[at + 2]} << 8 | data[at + 3];
  };
  const std::uint32_t width = bigEndian(16), height = bigEndian(20);
  Require(width >= 1 && height >= 1 && width <= kMaxPngSide && height <= kMaxPngSide,
          "a PNG image's size is outside 1 .. 1024");
  image.planes = 1;
  // Reported as 32 whatever colour type the PNG itself declares.
  image.bitCount = 32;
}

void CheckDibImage(std::span<const std::uint8_t> data, IconFileImage& image) {
  const DibHeader header = ReadDibHeader(data, true);
  const std::uint64_t rows = header.rows / 2;
  // A 32 x 32 image at 4 bits needs 16 * 32 = 512 colour bytes and 4 * 32 = 128 mask bytes.
  const std::uint64_t colour = Stride(header.width, header.bitCount) * rows;
  const std::uint64_t mask = Stride(header.width, 1) * rows;
  const std::uint64_t available = data.size() - header.tableEnd;
  if (colour + mask > available) {
    // Only a 32-bit image with real alpha may leave out its AND mask.
    Require(header.bitCount == 32 && colour <= available, "an icon image is truncated");
    bool alpha = false;
    // At 32 bits a row has no padding, so every fourth byte from tableEnd + 3 is the top byte of a
    // pixel. The check above keeps the loop inside the data.
    for (std::uint64_t at = header.tableEnd + 3; at < header.tableEnd + colour; at += 4) {
      alpha = alpha || data[at] != 0;
    }
    Require(alpha, "an icon image is truncated");
  }
  image.planes = 1;
  image.bitCount = header.bitCount;
}

}  // namespace

std::vector<std::uint8_t> PackedDibOfBitmapFile(std::span<const std::uint8_t> file) {
  Require(file.size() >= 14 + 12, "the bitmap file is truncated");
  Require(file[0] == 'B' && file[1] == 'M', "not a bitmap file");
  const std::span<const std::uint8_t> dib = file.subspan(14);
  const DibHeader header = ReadDibHeader(dib, false);
  const std::uint64_t offset = LittleEndian(file).U32(10);
  Require(offset < file.size(), "the pixel offset lies beyond the file");
  const std::uint64_t smallest = 14 + header.tableEnd;
  // An offset that points into the headers or the colour table, 0 included, is replaced by the end
  // of the table. Both candidates are at most file.size(), so the subtraction below cannot wrap.
  const std::uint64_t pixels = offset < smallest ? smallest : offset;
  // The length of run-length data does not follow from the header, so it is not checked here.
  if (IsUncompressed(header.compression)) {
    Require(Stride(header.width, header.bitCount) * header.rows <= file.size() - pixels,
            "the pixel data is truncated");
  }
  std::vector<std::uint8_t> packed(dib.begin(),
                                   dib.begin() + static_cast<std::ptrdiff_t>(header.tableEnd));
  // With a table ending at 1078 and an offset of 1080, the two bytes between are dropped. Anything
  // after the pixels is kept, as the copy runs to the end of the file.
  packed.insert(packed.end(), file.begin() + static_cast<std::ptrdiff_t>(pixels), file.end());
  return packed;
}

std::vector<IconFileImage> ReadIconFile(std::span<const std::uint8_t> file,
                                        std::uint16_t expectedType) {
  const LittleEndian in(file);
  Require(file.size() >= 6, "the file is truncated");
  Require(in.U16(0) == 0, "the directory's reserved field is not 0");
  Require(in.U16(2) == expectedType, expectedType == 1 ? "not an icon file" : "not a cursor file");
  const std::uint16_t count = in.U16(4);
  Require(count >= 1 && count <= 256, "the image count is outside 1 .. 256");
  // Two images give 6 + 32 = 38, the lowest offset at which image data may start.
  const std::uint64_t directoryEnd = 6 + 16 * std::uint64_t{count};
  Require(directoryEnd <= file.size(), "the directory is truncated");
  std::vector<IconFileImage> images;
  for (std::uint64_t at = 6; at < directoryEnd; at += 16) {
    // Widened to 64 bits so that offset + bytes cannot wrap and slip under the file size.
    const std::uint64_t bytes = in.U32(at + 8), offset = in.U32(at + 12);
    Require(offset >= directoryEnd, "an image lies inside the directory");
    Require(offset + bytes <= file.size(), "an image lies beyond the end of the file");
    IconFileImage image;
    // Both spans point into the caller's file, which must outlive the returned images.
    image.entry = file.subspan(static_cast<std::size_t>(at), 16);
    image.data = file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes));
    // The length is tested first, since std::equal would read eight bytes of a shorter image.
    const bool png = image.data.size() >= kPngSignature.size() &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), image.data.begin());
    if (png) {
      CheckPngImage(image.data, image);
    } else {
      CheckDibImage(image.data, image);
    }
    images.push_back(image);
  }
  return images;
}

}  // namespace quenkar::tools
