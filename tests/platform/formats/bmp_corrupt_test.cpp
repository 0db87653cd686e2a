// Hostile and damaged bitmaps are refused (or, for RLE streams, decoded within bounds); none
// may crash or read past the buffer, which the sanitizers of the test build would report.
#include <gtest/gtest.h>

#include <string>

#include "platform/formats/bmp_reader.h"
#include "tests/support/image_files.h"

namespace quenkar::layer {
namespace {

using image_files::BmpFile;
using image_files::Bytes;
using image_files::DibLayout;
using image_files::FromBytes;
using image_files::PackRows;
using image_files::PutU16;
using image_files::PutU32;

constexpr std::size_t kInfo = 14;  // the information header's offset in a file

// Only the pixels are set, so the packed 2 x 2 rows at 24 bits have to agree with the layout's
// default size and depth. Each row is 6 bytes padded to 8.
DibLayout TwoByTwo24() {
  DibLayout layout;
  layout.pixels =
      PackRows(2, 2, 24, [](int x, int row) { return static_cast<std::uint32_t>(x + row); });
  return layout;
}

// Builds a valid 2 x 2 layout for a depth: a full colour table of 2^bits entries up to 8 bits, bit
// fields (compression 3) at 16 and 32. The masks are 5-6-5 or 8-8-8, with no alpha.
DibLayout TwoByTwo(int bits, int headerSize = 40) {
  DibLayout layout;
  layout.headerSize = headerSize;
  layout.bitCount = bits;
  if (bits <= 8) layout.palette.assign(std::size_t{1} << bits, 0x808080);
  // A 12-byte core header has no colour count field.
  if (headerSize == 12) layout.colorsUsed = 0;
  if (bits == 16 || bits == 32) {
    layout.compression = 3;
    layout.masks = bits == 16 ? std::array<std::uint32_t, 4>{0xF800, 0x7E0, 0x1F, 0}
                              : std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0};
  }
  // The value is the column, 0 or 1, so it fits even a 1-bit pixel.
  layout.pixels = PackRows(2, 2, bits, [](int x, int) { return static_cast<std::uint32_t>(x); });
  return layout;
}

// Wraps a raw RLE8 stream without checking it, so callers can pass broken ones. All 256 palette
// entries are white, which gives every index a colour.
DibLayout Rle8(Bytes stream, int width = 2, int height = 2) {
  DibLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bitCount = 8;
  layout.compression = 1;
  layout.palette.assign(256, 0xFFFFFF);
  layout.pixels = std::move(stream);
  return layout;
}

TEST(BmpCorrupt, EveryTruncationOfAnUncompressedFileIsRefused) {
  const DibLayout layouts[] = {TwoByTwo(1),     TwoByTwo(4),       TwoByTwo(8),
                               TwoByTwo(16),    TwoByTwo(24),      TwoByTwo(32),
                               TwoByTwo(8, 12), TwoByTwo(24, 124), TwoByTwo(32, 56)};
  for (const DibLayout& layout : layouts) {
    const Bytes file = BmpFile(layout);
    // The whole file must be accepted first; otherwise the refusals below could come from
    // something other than the missing bytes.
    ASSERT_TRUE(ReadBmpFile(file)) << layout.bitCount << " bpp, header " << layout.headerSize;
    for (std::size_t length = 0; length < file.size(); ++length) {
      // A fresh copy of exactly `length` bytes, so that a read past it is a heap overflow.
      const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_FALSE(ReadBmpFile(prefix))
          << layout.bitCount << " bpp, header " << layout.headerSize << ", " << length << " bytes";
    }
  }
}

// The stream has an absolute block of three with its pad byte, a delta, a run of 255, an end of
// line and an end of bitmap, so the cuts fall inside each kind of code. A cut file may be refused
// or decoded, but a decoded one has all 3 x 3 pixels. The loop includes the full length.
TEST(BmpCorrupt, EveryTruncationOfAnRleFileStaysInBounds) {
  const Bytes file = BmpFile(Rle8(
      FromBytes({0x00, 0x03, 1, 2, 3, 0x00, 0x02, 0x01, 0x01, 0xFF, 0x05, 0x00, 0x00, 0x00, 0x01}),
      3, 3));
  for (std::size_t length = 0; length <= file.size(); ++length) {
    const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    auto image = ReadBmpFile(prefix);
    if (image) {
      EXPECT_EQ(image->pixels.size(), 9u);
    }
  }
}

struct Corruption {
  std::string name;
  // A function rather than the bytes, so that each file is built only when the test asks for it.
  std::function<Bytes()> file;
};

// Overwrites four bytes of an otherwise valid file. The offset counts from the start of the file,
// so a header field is at kInfo plus its place in the header.
Bytes Patched32(DibLayout layout, std::size_t at, std::uint32_t value) {
  Bytes file = BmpFile(layout);
  PutU32(file, at, value);
  return file;
}
// For two-byte fields. Planes and bit count are neighbours at 12 and 14, and a four-byte write to
// the first would change the second as well.
Bytes Patched16(DibLayout layout, std::size_t at, std::uint32_t value) {
  Bytes file = BmpFile(layout);
  PutU16(file, at, value);
  return file;
}
// Replaces the masks of a valid layout. Compression 3 is bit fields; 6 is the form with an alpha
// mask as the fourth.
Bytes WithMasks(std::array<std::uint32_t, 4> masks, int bits = 32, std::uint32_t compression = 3) {
  DibLayout layout = TwoByTwo(bits);
  layout.compression = compression;
  layout.masks = masks;
  return BmpFile(layout);
}

// Header offsets used below: size 0, width 4, height 8, planes 12, bit count 14, compression 16,
// colour count 32. A core header has a two-byte width at 4 and its bit count at 10. Values are
// little-endian, so 0x4142 is stored as the letters B, A.
const Corruption kRefused[] = {
    {"signature BA", [] { return Patched16(TwoByTwo24(), 0, 0x4142); }},
    {"icon signature IC", [] { return Patched16(TwoByTwo24(), 0, 0x4349); }},
    {"OS/2 2.x header size 64", [] { return Patched32(TwoByTwo24(), kInfo, 64); }},
    {"header size 16", [] { return Patched32(TwoByTwo24(), kInfo, 16); }},
    {"header size 0", [] { return Patched32(TwoByTwo24(), kInfo, 0); }},
    {"header larger than the file", [] { return Patched32(TwoByTwo24(), kInfo, 124); }},
    {"width 0", [] { return Patched32(TwoByTwo24(), kInfo + 4, 0); }},
    {"negative width", [] { return Patched32(TwoByTwo24(), kInfo + 4, 0xFFFFFFFE); }},
    {"height 0", [] { return Patched32(TwoByTwo24(), kInfo + 8, 0); }},
    {"height -2^31", [] { return Patched32(TwoByTwo24(), kInfo + 8, 0x80000000); }},
    {"width 65536", [] { return Patched32(TwoByTwo24(), kInfo + 4, 65536); }},
    {"height -65536", [] { return Patched32(TwoByTwo24(), kInfo + 8, 0xFFFF0000); }},
    {"100000 x 100000 in a small file",
     [] {
       // Rows of 300000 bytes times 100000 make 3 * 10^10 bytes, more than a 32-bit size can hold.
       Bytes file = Patched32(TwoByTwo24(), kInfo + 4, 100000);
       PutU32(file, kInfo + 8, 100000);
       return file;
     }},
    {"more than 2^26 pixels",
     [] {
       // 8193 x 8193 is 67125249 pixels, just over 2^26 = 67108864. RLE data may be far shorter
       // than its image, so the file's length alone cannot rule this size out.
       Bytes file = Patched32(Rle8({}), kInfo + 4, 8193);
       PutU32(file, kInfo + 8, 8193);
       return file;
     }},
    {"core header with width 0", [] { return Patched16(TwoByTwo(8, 12), kInfo + 4, 0); }},
    {"core header at 16 bpp", [] { return Patched16(TwoByTwo(8, 12), kInfo + 10, 16); }},
    {"two planes", [] { return Patched16(TwoByTwo24(), kInfo + 12, 2); }},
    {"0 bpp", [] { return Patched16(TwoByTwo24(), kInfo + 14, 0); }},
    {"2 bpp", [] { return Patched16(TwoByTwo24(), kInfo + 14, 2); }},
    {"64 bpp", [] { return Patched16(TwoByTwo24(), kInfo + 14, 64); }},
    {"JPEG compression", [] { return Patched32(TwoByTwo24(), kInfo + 16, 4); }},
    {"PNG compression", [] { return Patched32(TwoByTwo24(), kInfo + 16, 5); }},
    {"CMYK compression", [] { return Patched32(TwoByTwo24(), kInfo + 16, 11); }},
    {"unknown compression", [] { return Patched32(TwoByTwo24(), kInfo + 16, 7); }},
    {"RLE8 at 24 bpp", [] { return Patched32(TwoByTwo24(), kInfo + 16, 1); }},
    {"RLE4 at 8 bpp",
     [] {
       return Patched32(Rle8(FromBytes({0, 1})), kInfo + 16, 2);
     }},
    {"RLE8 at 4 bpp",
     [] {
       return Patched16(Rle8(FromBytes({0, 1})), kInfo + 14, 4);
     }},
    {"bit fields at 24 bpp", [] { return Patched32(TwoByTwo24(), kInfo + 16, 3); }},
    {"top-down RLE8",
     [] {
       // 0xFFFFFFFE is a height of -2; RLE bitmaps must be bottom-up.
       return Patched32(Rle8(FromBytes({0, 1})), kInfo + 8, 0xFFFFFFFE);
     }},
    {"colour count 2^32 - 1 at 24 bpp",
     [] { return Patched32(TwoByTwo24(), kInfo + 32, 0xFFFFFFFF); }},
    {"colour count 3 at 1 bpp", [] { return Patched32(TwoByTwo(1), kInfo + 32, 3); }},
    {"colour count 257 at 8 bpp", [] { return Patched32(TwoByTwo(8), kInfo + 32, 257); }},
    {"colour table past the end",
     [] {
       // The count claims 200 entries, 800 bytes, while only four entries are given.
       DibLayout layout = TwoByTwo(8);
       layout.palette.resize(4);
       layout.colorsUsed = 200;
       layout.pixels.clear();
       return BmpFile(layout);
     }},
    {"pixel offset at the end of the file",
     [] {
       Bytes file = BmpFile(TwoByTwo24());
       PutU32(file, 10, static_cast<std::uint32_t>(file.size()));
       return file;
     }},
    {"pixel offset far past the end", [] { return Patched32(TwoByTwo24(), 10, 0xFFFFFFF0); }},
    {"pixel offset leaving too few rows",
     [] {
       Bytes file = BmpFile(TwoByTwo24());
       // Two rows of 8 bytes are needed and 4 bytes are left.
       PutU32(file, 10, static_cast<std::uint32_t>(file.size() - 4));
       return file;
     }},
    {"overlapping masks",
     [] {
       // Red and green share bit 16.
       return WithMasks({0xFF0000, 0x01FF00, 0xFF, 0});
     }},
    {"zero mask",
     [] {
       return WithMasks({0xFF0000, 0, 0xFF, 0});
     }},
    {"mask with a gap",
     [] {
       // Green has bits 4 to 7 and 12 to 15 but not 8 to 11. No mask overlaps another, so the gap
       // is the only reason to refuse.
       return WithMasks({0xFF0000, 0xF0F0, 0xF, 0});
     }},
    {"mask past 16 bits",
     [] {
       // Red starts at bit 16, which a 16-bit pixel does not have.
       return WithMasks({0x1F0000, 0x7E0, 0x1F, 0}, 16);
     }},
    {"alpha mask overlapping",
     [] {
       // Alpha covers all of blue and the lowest bit of green.
       return WithMasks({0xFF0000, 0xFF00, 0xFF, 0x1FF}, 32, 6);
     }},
    {"masks past the end of the file",
     [] {
       Bytes file = BmpFile(TwoByTwo24());
       PutU32(file, kInfo + 16, 3);
       PutU16(file, kInfo + 14, 32);
       // The 40-byte header stays whole, but only 4 of the 12 bytes of masks that follow it
       // remain.
       file.resize(kInfo + 44);
       return file;
     }},
};

TEST(BmpCorrupt, RefusesEachHostileHeader) {
  for (const Corruption& c : kRefused) EXPECT_FALSE(ReadBmpFile(c.file())) << c.name;
}

struct RleCase {
  std::string name;
  DibLayout layout;
  std::vector<std::uint8_t> indices;  // top row first
};

// Pixels outside the image are dropped and never wrap to the next row, while the position still
// moves on. In the first case a run of 255 fills the bottom row with 7, 7, and the 8 after the end
// of line starts the top row. Pixels the stream never reaches keep index 0.
TEST(BmpCorrupt, RleOverrunsStopAtTheEdges) {
  // An absolute block longer than the remaining data is dropped whole: after 1, 3 the block of 40
  // has only two bytes left, and x 1 stays 0 although the first byte would have fitted there. A
  // block that is merely wider than the row keeps the part that fits.
  const RleCase cases[] = {
      {"run of 255 in a row of 2", Rle8(FromBytes({0xFF, 7, 0, 0, 1, 8, 0, 1})), {8, 0, 7, 7}},
      {"delta past the last row", Rle8(FromBytes({1, 5, 0, 2, 0, 9, 1, 6})), {0, 0, 5, 0}},
      {"delta past the right edge",
       Rle8(FromBytes({0, 2, 200, 0, 2, 3, 0, 0, 1, 4})),
       {4, 0, 0, 0}},
      {"absolute block past the end", Rle8(FromBytes({1, 3, 0, 40, 1, 2})), {0, 0, 3, 0}},
      {"absolute block wider than the row",
       Rle8(FromBytes({0, 4, 1, 2, 3, 4, 0, 0, 1, 9})),
       {9, 0, 1, 2}},
      {"delta cut short", Rle8(FromBytes({2, 5, 0, 2, 1})), {0, 0, 5, 5}},
      {"odd byte at the end", Rle8(FromBytes({1, 6, 1})), {0, 0, 6, 0}},
      {"no end codes at all", Rle8(FromBytes({2, 1, 2, 2})), {0, 0, 1, 1}},
      {"end of line past the last row",
       Rle8(FromBytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 1})),
       {0, 0, 0, 0}},
  };
  for (const RleCase& c : cases) {
    auto image = ReadBmpFile(BmpFile(c.layout));
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->indices, c.indices) << c.name;
  }
}

// 8192 x 8192 is exactly 2^26 pixels, the most that is accepted. Four bytes of stream still give
// an image of full size.
TEST(BmpCorrupt, LargestAllowedRleImageDecodesFromATinyStream) {
  DibLayout layout = Rle8(FromBytes({0xFF, 1, 0, 1}), 8192, 8192);
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels.size(), std::size_t{1} << 26);
  // The start of the last row in memory, which is where a bottom-up file begins.
  EXPECT_EQ(image->pixels[(8192 - 1) * 8192], 0xFFFFFFu);
}

}  // namespace
}  // namespace quenkar::layer
