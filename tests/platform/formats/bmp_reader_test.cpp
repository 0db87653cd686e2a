// Valid bitmaps in every depth, compression and header kind decode to the pixels they hold.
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

// A width of 3 makes rows need padding at most depths, for example 9 bytes to 12 at 24 bits. With
// a height of 2 there are six pixels, one for each colour.
constexpr int kWidth = 3;
constexpr int kHeight = 2;
// Colours every format can hold exactly: channels 0 or 255 only.
constexpr std::uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};

// Numbers the pixels in reading order from the top left and wraps at the number of colours. With
// two colours the rows are 0 1 0 and 1 0 1.
int ColourIndex(int x, int y, int count) {
  return (x + kWidth * y) % count;
}

struct Format {
  std::string name;
  int headerSize;
  int bitCount;
  std::uint32_t compression;
  // Red, green, blue, alpha; used with compression 3 and 6.
  std::array<std::uint32_t, 4> masks{};
};

// How a 0x00RRGGBB colour is stored at a direct depth.
std::uint32_t Encode(const Format& format, std::uint32_t colour) {
  const std::uint32_t r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF;
  if (format.compression == 3 || format.compression == 6) {
    // Scales 0 to 255 onto the mask's width and moves it into place: 255 under 0xF800 gives 31 <<
    // 11. The mask must not be zero, since the shift would then be 32, the full width of the type.
    auto place = [](std::uint32_t value, std::uint32_t mask) {
      const int shift = std::countr_zero(mask);
      const std::uint32_t max = mask >> shift;
      return (value * max / 255) << shift;
    };
    // The alpha mask is left out, so stored alpha bits are 0.
    return place(r, format.masks[0]) | place(g, format.masks[1]) | place(b, format.masks[2]);
  }
  // Without masks, 16 bits means 5-5-5 with the top bit unused: 0xFFFF00 becomes 0x7FE0.
  if (format.bitCount == 16) return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
  return colour;
}

// Builds the file layout that should decode to the ColourIndex pattern, whatever the row order or
// depth.
DibLayout LayoutFor(const Format& format, bool topDown) {
  DibLayout layout;
  layout.headerSize = format.headerSize;
  layout.width = kWidth;
  // A negative height marks a top-down bitmap.
  layout.height = topDown ? -kHeight : kHeight;
  layout.bitCount = format.bitCount;
  layout.compression = format.compression;
  layout.masks = format.masks;
  const bool indexed = format.bitCount <= 8;
  // One bit allows two colours; the deeper formats use all six.
  const int count = indexed ? std::min(1 << format.bitCount, 6) : 6;
  if (indexed) layout.palette.assign(std::begin(kColours), std::begin(kColours) + count);
  if (format.headerSize == 12) layout.colorsUsed = 0;
  // A core header cannot state a colour count, so its table must have all 2^bits entries. At 4
  // bits the six colours are padded with ten black ones, which no pixel uses.
  if (indexed && format.headerSize == 12) layout.palette.resize(std::size_t{1} << format.bitCount);
  layout.pixels = PackRows(kWidth, kHeight, format.bitCount, [&](int x, int fileRow) {
    // Rows are packed in file order. Bottom-up, file row 0 is y = 1, the lower row of the image.
    const int y = topDown ? fileRow : kHeight - 1 - fileRow;
    const int index = ColourIndex(x, y, count);
    return indexed ? static_cast<std::uint32_t>(index) : Encode(format, kColours[index]);
  });
  return layout;
}

class EveryFormat : public ::testing::TestWithParam<std::tuple<Format, bool>> {};

TEST_P(EveryFormat, DecodesTheStoredPixelsTopRowFirst) {
  const auto& [format, topDown] = GetParam();
  const Bytes file = BmpFile(LayoutFor(format, topDown));
  auto image = ReadBmpFile(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, kWidth);
  EXPECT_EQ(image->height, kHeight);
  // The image reports the depth of the file, although its pixels are 32 bits wide at every depth.
  EXPECT_EQ(image->bitsPerPixel, format.bitCount);
  // Must match the count in LayoutFor, or the expected colours shift.
  const int count = format.bitCount <= 8 ? std::min(1 << format.bitCount, 6) : 6;
  // The top byte is masked off because it may carry alpha, which this test does not compare.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      EXPECT_EQ(image->pixels[static_cast<std::size_t>(y * kWidth + x)] & 0xFFFFFF,
                kColours[ColourIndex(x, y, count)])
          << "x " << x << " y " << y;
}

// Columns are name, header size, bits per pixel, compression and masks. The names become part of
// the test names, so they must be unique and use only letters, digits and underscores. The masks
// vary in order and width: v2fields has red in the low byte, v4fields has it in the high byte, and
// v5fields has ten bits a channel.
const Format kFormats[] = {
    {"core1", 12, 1, 0},
    {"core4", 12, 4, 0},
    {"core8", 12, 8, 0},
    {"core24", 12, 24, 0},
    {"info1", 40, 1, 0},
    {"info4", 40, 4, 0},
    {"info8", 40, 8, 0},
    {"info16", 40, 16, 0},
    {"info24", 40, 24, 0},
    {"info32", 40, 32, 0},
    {"info16fields565", 40, 16, 3, {0xF800, 0x07E0, 0x001F, 0}},
    {"info32fields", 40, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0}},
    {"info32alphafields", 40, 32, 6, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
    {"v2fields", 52, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0}},
    {"v3fields", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}},
    {"v4rgb24", 108, 24, 0},
    {"v4fields", 108, 32, 3, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}},
    {"v5rgb8", 124, 8, 0},
    {"v5fields", 124, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}},
};

// Every format bottom-up, and top-down where the header can say so (not core headers).
std::vector<std::tuple<Format, bool>> AllCases() {
  std::vector<std::tuple<Format, bool>> cases;
  for (const Format& format : kFormats) {
    cases.emplace_back(format, false);
    // A core header's height is an unsigned 16-bit number and cannot be negative. The 19 formats,
    // four of them core, give 34 cases.
    if (format.headerSize != 12) cases.emplace_back(format, true);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, EveryFormat, ::testing::ValuesIn(AllCases()),
                         [](const auto& param) {
                           return std::get<0>(param.param).name +
                                  (std::get<1>(param.param) ? "_topdown" : "_bottomup");
                         });

TEST(BmpReader, LoadsTheDocumentedOnePixelRedFile) {
  const Bytes file =
      FromBytes({0x42, 0x4D, 0x3A, 0, 0, 0, 0, 0, 0,    0, 0x36, 0, 0, 0, 0x28, 0, 0,    0, 1, 0,
                 0,    0,    1,    0, 0, 0, 1, 0, 0x18, 0, 0,    0, 0, 0, 4,    0, 0,    0, 0, 0,
                 0,    0,    0,    0, 0, 0, 0, 0, 0,    0, 0,    0, 0, 0, 0,    0, 0xFF, 0});
  // 14 bytes of file header, 40 of information header and one row of 3 bytes padded to 4. The
  // pixel is stored blue, green, red.
  ASSERT_EQ(file.size(), 58u);
  auto image = ReadBmpFile(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{0xFF0000});
}

// A row of 5 x 3 = 15 bytes is padded to 16, so the file has 14 + 40 + 2 x 16 = 86 bytes. Without
// the padding the second row would be read one byte off.
TEST(BmpReader, FiveByTwoAt24BitsUsesSixteenByteRows) {
  DibLayout layout;
  layout.width = 5;
  layout.height = 2;
  layout.pixels =
      PackRows(5, 2, 24, [](int x, int row) { return row == 0 ? 0x0000FFu : 0x00FF00u * (x % 2); });
  const Bytes file = BmpFile(layout);
  ASSERT_EQ(file.size(), 86u);
  auto image = ReadBmpFile(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[0], 0u);  // top row is the second row of the file
  EXPECT_EQ(image->pixels[1], 0x00FF00u);
  EXPECT_EQ(image->pixels[5], 0x0000FFu);  // bottom row
}

// Ten-bit channels: 512 * 255 / 1023 is 127.6, which rounds to 128 = 0x80 where cutting off would
// give 127. A value of 1 comes to 0.25 and rounds to 0.
TEST(BmpReader, ScalesBitFieldChannelsToEightBitsWithRounding) {
  DibLayout layout;
  layout.width = 3;
  layout.height = 1;
  layout.bitCount = 32;
  layout.compression = 3;
  layout.masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0};
  layout.pixels = PackRows(3, 1, 32, [](int x, int) -> std::uint32_t {
    const std::uint32_t v[] = {1023, 512, 1};
    return v[x] << 20 | v[x] << 10 | v[x];
  });
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFFFFFF, 0x808080, 0x000000}));
}

// Red 16 becomes 16 << 3 | 16 >> 2 = 132 = 0x84, green 1 becomes 8 and blue 31 becomes 255. Bit 15
// is set in the file and must leave no trace in the pixel.
TEST(BmpReader, ExpandsFiveBitChannelsByRepeatingTheHighBits) {
  DibLayout layout;
  layout.width = 1;
  layout.height = 1;
  layout.bitCount = 16;
  layout.pixels = PackRows(1, 1, 16, [](int, int) { return 16u << 10 | 1u << 5 | 31u | 0x8000u; });
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[0], 0x8408FFu);
}

// The colour is kept as stored and not multiplied by its alpha; a pixel with alpha 0 keeps its
// colour as well.
TEST(BmpReader, KeepsTheFourthByteOf32BitPixelsAsAlpha) {
  DibLayout layout;
  layout.width = 2;
  layout.height = 1;
  layout.bitCount = 32;
  layout.pixels = PackRows(2, 1, 32, [](int x, int) { return x == 0 ? 0x80112233u : 0x00445566u; });
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->hasAlpha);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0x80112233, 0x00445566}));
}

// The table has two entries, so index 200 has no colour. The pixel turns black, but the index
// itself is kept as it was read.
TEST(BmpReader, IndexPastTheColourTableIsBlack) {
  DibLayout layout;
  layout.width = 2;
  layout.height = 1;
  layout.bitCount = 8;
  layout.palette = {0x123456, 0xABCDEF};
  layout.pixels = PackRows(2, 1, 8, [](int x, int) { return x == 0 ? 1u : 200u; });
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xABCDEF, 0}));
  EXPECT_EQ(image->indices, (std::vector<std::uint8_t>{1, 200}));
}

// A 24-bit file may still have a colour table. Its three entries take 12 bytes ahead of the pixels
// and must be stepped over, and they do not appear in the image's palette.
TEST(BmpReader, SkipsAnOptimisationTableAtDirectDepths) {
  DibLayout layout;
  layout.width = 1;
  layout.height = 1;
  layout.palette = {0x111111, 0x222222, 0x333333};
  layout.pixels = PackRows(1, 1, 24, [](int, int) { return 0xC0FFEEu; });
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[0], 0xC0FFEEu);
  EXPECT_TRUE(image->palette.empty());
}

TEST(BmpReader, PixelOffsetPastAGapIsUsed) {
  DibLayout layout;
  layout.width = 1;
  layout.height = 1;
  layout.pixels = FromBytes({9, 9, 9, 9, 0x56, 0x34, 0x12, 0});  // four bytes of gap first
  // The offset points past the gap. Reading straight after the headers would give 0x090909.
  const Bytes file = BmpFile(layout, 14 + 40 + 4);
  auto image = ReadBmpFile(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[0], 0x123456u);
}

// The headers end at byte 54 and there is no colour table, so each of these offsets would land
// inside the headers. The reader takes 54 instead.
TEST(BmpReader, PixelOffsetInsideTheHeadersMeansTheEndOfTheColourTable) {
  DibLayout layout;
  layout.width = 1;
  layout.height = 1;
  layout.pixels = FromBytes({0x56, 0x34, 0x12, 0});
  for (std::uint32_t offBits : {0u, 10u, 20u, 53u}) {
    auto image = ReadBmpFile(BmpFile(layout, offBits));
    ASSERT_TRUE(image) << offBits;
    EXPECT_EQ(image->pixels[0], 0x123456u) << offBits;
  }
}

// A packed DIB has no file header and so no pixel offset; the start follows from the sizes, 40 + 2
// x 4 = 48. In 0x40 the top bit is the left pixel: 0, then 1.
TEST(BmpReader, PackedDibStartsItsPixelsAfterTheColourTable) {
  DibLayout layout;
  layout.width = 2;
  layout.height = 1;
  layout.bitCount = 1;
  layout.palette = {0x000000, 0xFFFFFF};
  layout.pixels = FromBytes({0x40, 0, 0, 0});
  auto image = ReadPackedDib(image_files::PackedDib(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0x000000, 0xFFFFFF}));
}

// The documented RLE8 stream, in a 16 x 3 image.
Bytes DocumentedRle8() {
  return FromBytes({0x03, 0x04, 0x05, 0x06, 0x00, 0x03, 0x45, 0x56, 0x67, 0x00, 0x02, 0x78,
                    0x00, 0x02, 0x05, 0x01, 0x02, 0x78, 0x00, 0x00, 0x09, 0x1E, 0x00, 0x01});
}

// Entry i has i in all three channels, so a pixel's colour shows its index: 0x1E becomes 0x1E1E1E.
std::vector<std::uint32_t> GreyPalette() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(i << 16 | i << 8 | i);
  return palette;
}

TEST(BmpReader, DecodesTheDocumentedRle8Stream) {
  DibLayout layout;
  layout.width = 16;
  layout.height = 3;
  layout.bitCount = 8;
  layout.compression = 1;
  layout.palette = GreyPalette();
  layout.pixels = DocumentedRle8();
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  // Looks up a pixel by its row in the file. The image has the top row first, so file row 0 is row
  // 2 of the three.
  auto index = [&](int x, int fileRow) {
    return image->indices[static_cast<std::size_t>((2 - fileRow) * 16 + x)];
  };
  // Runs of 3 and 5, an absolute block of 3 and a run of 2 make 13 pixels. The block's odd length
  // adds a pad byte, which must not be drawn.
  const std::uint8_t firstRow[] = {4, 4, 4, 6, 6, 6, 6, 6, 0x45, 0x56, 0x67, 0x78, 0x78};
  for (int x = 0; x < 13; ++x) EXPECT_EQ(index(x, 0), firstRow[x]) << x;
  EXPECT_EQ(index(13, 0), 0);
  // The delta moved 5 right and 1 up from (13, 0): two pixels at (18, 1) and (19, 1) are past
  // the right edge and dropped; the end of line then starts row 2.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(index(x, 1), 0) << x;
  for (int x = 0; x < 9; ++x) EXPECT_EQ(index(x, 2), 0x1E) << x;
  EXPECT_EQ(index(9, 2), 0);
  // The top left pixel comes from the last row of the file.
  EXPECT_EQ(image->pixels[0], 0x1E1E1Eu);
}

// The high nibble comes first. The block's three pixels take two bytes, with the last nibble as
// filler; two is already even, so no pad byte follows.
TEST(BmpReader, DecodesRle4RunsAndAbsoluteBlocksNibbleByNibble) {
  DibLayout layout;
  layout.width = 8;
  layout.height = 2;
  layout.bitCount = 4;
  layout.compression = 2;
  layout.palette = GreyPalette();
  layout.palette.resize(16);
  // Five pixels alternating 1 and 2, end of line, then an absolute block of three: 3 4 5.
  layout.pixels = FromBytes({0x05, 0x12, 0x00, 0x00, 0x00, 0x03, 0x34, 0x50, 0x00, 0x01});
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  const std::vector<std::uint8_t> expected = {3, 4, 5, 0, 0, 0, 0, 0,  // top row: the file's second
                                              1, 2, 1, 2, 1, 0, 0, 0};
  EXPECT_EQ(image->indices, expected);
}

// The stated size of 2 covers only the first run. The second is present in the file but is not
// read, so its pixels stay at index 0.
TEST(BmpReader, RleDataIsLimitedToTheStatedImageSize) {
  DibLayout layout;
  layout.width = 4;
  layout.height = 1;
  layout.bitCount = 8;
  layout.compression = 1;
  layout.palette = GreyPalette();
  layout.pixels = FromBytes({0x02, 0x07, 0x02, 0x09});
  layout.sizeImage = 2;
  auto image = ReadBmpFile(BmpFile(layout));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->indices, (std::vector<std::uint8_t>{7, 7, 0, 0}));
}

// The callback runs after the colour table is read and before indices become colours, so its edits
// show in the pixels. It is given the index of the first pixel stored in the file, which need not
// be the top left one.
TEST(BmpReader, PaletteEditorSeesTheFirstPixelOfTheDataBeforeConversion) {
  struct Case {
    std::string name;
    DibLayout layout;
    std::uint8_t firstIndex;
  };
  DibLayout bottomUp;
  bottomUp.width = 2;
  bottomUp.height = 2;
  bottomUp.bitCount = 4;
  bottomUp.palette = {0x000000, 0x111111, 0x222222, 0x333333};
  // File row 0 holds 0, 1 and row 1 holds 2, 3, so the first index is 0 whichever way up the rows
  // are read.
  bottomUp.pixels =
      PackRows(2, 2, 4, [](int x, int row) { return static_cast<std::uint32_t>(row * 2 + x); });
  DibLayout topDown = bottomUp;
  topDown.height = -2;
  DibLayout rle;
  rle.width = 2;
  rle.height = 2;
  rle.bitCount = 8;
  rle.compression = 1;
  rle.palette = {0x000000, 0x111111, 0x222222, 0x333333};
  // The delta moves by nothing and draws nothing, so the first stored pixel is the run's 3.
  rle.pixels = FromBytes({0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x00, 0x01});  // a delta first
  for (const Case& c :
       {Case{"bottom-up", bottomUp, 0}, Case{"top-down", topDown, 0}, Case{"rle", rle, 3}}) {
    std::optional<std::uint8_t> seen;
    auto image = ReadBmpFile(BmpFile(c.layout), [&](std::vector<std::uint32_t>& palette,
                                                    std::optional<std::uint8_t> first) {
      seen = first;
      // The optional must hold a value here; these layouts are all indexed and have at least one
      // pixel.
      palette[*first] = 0xABCDEF;
    });
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(seen, c.firstIndex) << c.name;
    EXPECT_EQ(image->palette[c.firstIndex], 0xABCDEFu) << c.name;
  }
  // In the bottom-up file the first pixel is the bottom-left one.
  auto image = ReadBmpFile(BmpFile(bottomUp),
                           [](std::vector<std::uint32_t>& palette,
                              std::optional<std::uint8_t> first) { palette[*first] = 0xABCDEF; });
  ASSERT_TRUE(image);
  // Index 2 of the 2 x 2 image is the bottom left pixel, which has index 0 and takes the edited
  // colour. The top left one comes from file row 1 and keeps colour 2.
  EXPECT_EQ(image->pixels[2], 0xABCDEFu);
  EXPECT_EQ(image->pixels[0], 0x222222u);
}

}  // namespace
}  // namespace quenkar::layer
