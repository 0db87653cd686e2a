// Icon and cursor files: DIB and PNG images, masks, alpha, hot spots and the choice of image.
#include <gtest/gtest.h>

#include "platform/formats/ico_reader.h"
#include "platform/formats/icon_group.h"
#include "tests/support/image_files.h"

namespace quenkar::layer {
namespace {

using image_files::Bytes;
using image_files::IconDib;
using image_files::IconEntryLayout;
using image_files::IconFile;

// These are the values of the type word in the file header. The type decides where the hot spot
// comes from: the centre of the image for an icon, the directory entry for a cursor.
constexpr int kIcon = 1;
constexpr int kCursor = 2;

// A size x size image at `bits` whose colour names its size, so tests can tell which was chosen.
Bytes SizedImage(int size, int bits) {
  // Up to 8 bpp every pixel is index 1 and the palette holds the size there; deeper images store
  // the size as the pixel itself. Size 16 gives colour 0x000010 either way. The top byte stays 0,
  // so a 32-bpp image made here carries no alpha.
  std::vector<std::uint32_t> palette;
  if (bits <= 8) palette = {0x000000, static_cast<std::uint32_t>(size)};
  return IconDib(
      size, size, bits, palette,
      [&](int, int) { return bits <= 8 ? 1u : static_cast<std::uint32_t>(size); },
      [](int, int) { return false; });
}

TEST(IcoReader, ColourIconKeepsItsXorPixelsAndAndMask) {
  // 2 x 2 at 24 bpp: top row red and green, bottom row blue and (masked) black.
  const std::uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0x000000}};
  const Bytes file =
      IconFile(kIcon, {{IconDib(
                            2, 2, 24, {}, [&](int x, int y) { return colours[y][x]; },
                            [](int x, int y) { return x == 1 && y == 1; }),
                        2, 2, 0, 0, 24}});
  auto icon = ReadIconFile(file);
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->monochrome);
  EXPECT_FALSE(icon->image.hasAlpha);
  EXPECT_EQ(icon->image.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0}));
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{0, 0, 0, 1}));
  // The directory entry carries 0, 0 here, yet an icon's hot spot is its centre: 2 / 2 = 1 on both
  // axes.
  EXPECT_EQ(icon->hotSpotX, 1);
  EXPECT_EQ(icon->hotSpotY, 1);
}

TEST(IcoReader, MonochromeIconKeepsItsXorBits) {
  // The three pixels cover three combinations: index 1 unmasked, index 0 unmasked and index 0
  // masked.
  const Bytes file = IconFile(
      kIcon, {{IconDib(
                   3, 1, 1, {0x000000, 0xFFFFFF}, [](int x, int) { return x == 0 ? 1u : 0u; },
                   [](int x, int) { return x == 2; }),
               3, 1}});
  auto icon = ReadIconFile(file);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->monochrome);
  // A monochrome image is compared by palette index, not by colour.
  EXPECT_EQ(icon->image.indices, (std::vector<std::uint8_t>{1, 0, 0}));
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{0, 0, 1}));
}

TEST(IcoReader, ThirtyTwoBitImageWithAlphaKeepsIt) {
  auto icon = ReadIconFile(IconFile(kIcon, {{image_files::HalfRedAlphaDib(4), 4, 4}}));
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->image.hasAlpha);
  // The colour keeps its alpha in the top byte: opaque red at the left of the top row, a fully
  // clear pixel at its right end.
  EXPECT_EQ(icon->image.pixels[0], 0xFFFF0000u);
  EXPECT_EQ(icon->image.pixels[3], 0u);
}

TEST(IcoReader, ThirtyTwoBitImageWithoutAlphaUsesItsMask) {
  // Every pixel has 0 in its top byte. Taken as alpha, that would make the whole image invisible,
  // so the reader has to treat it as no alpha and go by the AND mask.
  const Bytes file = IconFile(
      kIcon,
      {{IconDib(
            2, 1, 32, {}, [](int, int) { return 0x00123456u; }, [](int x, int) { return x == 0; }),
        2, 1}});
  auto icon = ReadIconFile(file);
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->image.hasAlpha);
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{1, 0}));
}

TEST(IcoReader, AlphaImageWithoutAndMaskDerivesItFromAlpha) {
  const Bytes dib = IconDib(
      2, 1, 32, {}, [](int x, int) { return x == 0 ? 0x80FFFFFFu : 0u; },
      [](int, int) { return false; }, /*withMask=*/false);
  auto icon = ReadIconFile(IconFile(kIcon, {{dib, 2, 1}}));
  ASSERT_TRUE(icon);
  // Alpha 0x80 gives mask 0 and alpha 0 gives mask 1, so a half-transparent pixel still counts as
  // part of the shape.
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{0, 1}));
}

TEST(IcoReader, PngImageBringsItsOwnAlpha) {
  const Bytes png = image_files::PngStream(2, 2, {0xFF00FF00, 0x00000000, 0x80FF0000, 0xFF0000FF});
  // Tells a failure to encode the PNG apart from a failure to read it.
  ASSERT_FALSE(png.empty());
  auto icon = ReadIconFile(IconFile(kIcon, {{png, 2, 2}}));
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->image.hasAlpha);
  EXPECT_EQ(icon->image.bitsPerPixel, 32);
  EXPECT_EQ(icon->image.pixels,
            (std::vector<std::uint32_t>{0xFF00FF00, 0x00000000, 0x80FF0000, 0xFF0000FF}));
  // A PNG has no AND mask, so this one comes from the alpha: only the second pixel, with alpha 0,
  // is masked.
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{0, 1, 0, 0}));
}

TEST(IcoReader, ImageHeaderWinsOverTheDirectorySize) {
  // The entry claims 16 x 16 while the DIB header says 4 x 4.
  auto icon = ReadIconFile(IconFile(kIcon, {{SizedImage(4, 24), 16, 16}}));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image.width, 4);
  EXPECT_EQ(icon->image.height, 4);
}

TEST(IcoReader, CursorTakesItsHotSpotFromTheDirectoryClampedToTheImage) {
  const Bytes image = SizedImage(8, 1);
  auto inside = ReadIconFile(IconFile(kCursor, {{image, 8, 8, 3, 5}}));
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->hotSpotX, 3);
  EXPECT_EQ(inside->hotSpotY, 5);
  // On an 8 x 8 image the last valid coordinate is 7, so both 300 and 9 are pulled back to 7.
  auto outside = ReadIconFile(IconFile(kCursor, {{image, 8, 8, 300, 9}}));
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->hotSpotX, 7);
  EXPECT_EQ(outside->hotSpotY, 7);
}

struct Choice {
  const char* name;
  std::vector<std::pair<int, int>> images;  // size, bits, in directory order
  int wantWidth;
  int wantHeight;
  // Kept apart from resultSize because scaling changes the dimensions but not the uniform colour,
  // which still names the source image.
  int chosenSize;  // the colour the image carries
  int resultSize;  // after scaling
};

TEST(IcoReader, ChoosesTheImageForTheWantedSize) {
  // For 20, size 16 is 4 away and 48 is 28 away, so 16 is scaled up. For 32, both 16 and 48 are 16
  // away and the larger wins. With wanted height 0, the first image's height of 16 is used, so the
  // target is 32 x 16: the 16 image is off by 16 in width only, the 40 image by 8 and 24. Judged
  // by width alone, 40 would have won.
  const Choice cases[] = {
      {"exact size", {{16, 24}, {32, 24}, {48, 24}}, 32, 32, 32, 32},
      {"closest size, scaled", {{16, 24}, {48, 24}}, 20, 20, 16, 20},
      {"tie prefers the larger", {{16, 24}, {48, 24}}, 32, 32, 48, 32},
      {"0 means the first image", {{48, 24}, {16, 24}, {32, 24}}, 0, 0, 48, 48},
      {"0 height means the first image's height", {{16, 24}, {40, 24}}, 32, 0, 16, 32},
      {"deepest of one size", {{32, 8}, {32, 32}, {32, 24}}, 32, 32, 32, 32},
  };
  for (const Choice& c : cases) {
    std::vector<IconEntryLayout> entries;
    for (auto [size, bits] : c.images)
      entries.push_back({SizedImage(size, bits), size, size, 0, 0, bits});
    auto icon = ReadIconFile(IconFile(kIcon, entries), c.wantWidth, c.wantHeight);
    ASSERT_TRUE(icon) << c.name;
    EXPECT_EQ(icon->image.width, c.resultSize) << c.name;
    // Only the colour identifies the image, so the top byte is left out of the comparison.
    const std::uint32_t colour = icon->image.pixels[0] & 0xFFFFFF;
    EXPECT_EQ(colour, static_cast<std::uint32_t>(c.chosenSize)) << c.name;
  }
}

TEST(IcoReader, ChoosesTheDeepestImageAndTellsItByItsPixels) {
  std::vector<IconEntryLayout> entries;
  // The deepest image is in the middle, so picking the first or the last entry would fail.
  for (int bits : {4, 32, 8}) {
    // A full palette, 16 or 256 entries, with the depth stored at index 1, the index every pixel
    // uses. The 32-bpp image gets an empty one.
    std::vector<std::uint32_t> palette(bits <= 8 ? std::size_t{1} << bits : 0, 0);
    if (bits <= 8) palette[1] = static_cast<std::uint32_t>(bits);
    entries.push_back(
        {IconDib(
             4, 4, bits, palette,
             [&](int, int) { return bits <= 8 ? 1u : static_cast<std::uint32_t>(bits); },
             [](int, int) { return false; }),
         4, 4, 0, 0, bits});
  }
  auto icon = ReadIconFile(IconFile(kIcon, entries), 4, 4);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image.bitsPerPixel, 32);
}

TEST(IcoReader, SkipsBrokenImagesWhenChoosing) {
  Bytes broken = SizedImage(32, 24);
  // The entry still promises an exact 32 x 32 match, so the reader has to find that the pixels are
  // gone and fall back to the 16 x 16 image.
  broken.resize(40);  // header only
  auto icon =
      ReadIconFile(IconFile(kIcon, {{broken, 32, 32}, {SizedImage(16, 24), 16, 16}}), 32, 32);
  ASSERT_TRUE(icon);
  // The result is scaled to 32 x 32, so its size could not tell the two apart; the colour 16 can.
  EXPECT_EQ(icon->image.pixels[0] & 0xFFFFFF, 16u);
}

TEST(IconGroup, ReadsIconAndCursorGroups) {
  image_files::ByteWriter icons;
  // Group header: reserved 0, type 1 for icons, two entries.
  for (int v : {0, 1, 2}) icons.U16(static_cast<std::uint32_t>(v));
  // Each entry takes 14 bytes: width, height, colour count and a reserved byte, then planes, bit
  // depth, data size and the image's resource id. Where an icon file would store a 32-bit offset,
  // a group stores this 16-bit id.
  for (int id : {7, 9}) {
    icons.U8(id == 7 ? 0u : 16u);  // 0 means 256
    icons.U8(id == 7 ? 0u : 16u);
    icons.U8(0);
    icons.U8(0);
    icons.U16(1);
    icons.U16(32);
    icons.U32(100);
    icons.U16(static_cast<std::uint32_t>(id));
  }
  auto group = ReadIconGroup(icons.Take(), IconFileType::Icon);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[0].size.width, 256);
  EXPECT_EQ((*group)[0].id, 7);
  EXPECT_EQ((*group)[1].size.height, 16);

  image_files::ByteWriter cursors;
  for (int v : {0, 2, 1}) cursors.U16(static_cast<std::uint32_t>(v));
  // Cursor entries hold width and height as 16-bit words instead of four single bytes. The stored
  // height of 64 covers the colour rows and the mask rows, so the reader reports 32.
  cursors.U16(32);
  cursors.U16(64);  // both masks
  cursors.U16(1);
  cursors.U16(1);
  cursors.U32(100);
  cursors.U16(3);
  const Bytes cursorGroup = cursors.Take();
  auto cursor = ReadIconGroup(cursorGroup, IconFileType::Cursor);
  ASSERT_TRUE(cursor);
  EXPECT_EQ((*cursor)[0].size.height, 32);
  // The type in the header has to match the one asked for.
  EXPECT_FALSE(ReadIconGroup(cursorGroup, IconFileType::Icon));
  // The header and one entry take 6 + 14 = 20 bytes, so 19 cut the id short.
  EXPECT_FALSE(ReadIconGroup(std::span(cursorGroup).first(19), IconFileType::Cursor));
}

TEST(IconGroup, CursorResourceCarriesItsHotSpotFirst) {
  image_files::ByteWriter data;
  // Two 16-bit words, x then y, stand before the DIB. The resource has no directory entry that
  // could supply the hot spot.
  data.U16(2);
  data.U16(6);
  data.Append(SizedImage(8, 1));
  auto icon = DecodeCursorResource(data.Take());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->hotSpotX, 2);
  EXPECT_EQ(icon->hotSpotY, 6);
  // Three bytes cannot hold both hot-spot words.
  EXPECT_FALSE(DecodeCursorResource(image_files::FromBytes({1, 0, 1})));
}

}  // namespace
}  // namespace quenkar::layer
