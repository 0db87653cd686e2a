/*
 * Builds small bitmap, icon and cursor files byte by byte and checks which of them the readers
 * accept. The Put helpers append little-endian fields, InfoHeader makes the 40-byte header both
 * kinds share, and BitmapFile and IconFile wrap it into files that pass as they stand. The damage
 * tests then overwrite fields at fixed offsets and ask Rejected whether a FormatError followed, so
 * a change to a builder's layout shifts the offsets those tests rely on. The last test checks how
 * accepted icons and cursors are numbered in a module.
 */
#include "tools/resource_generator/image_checks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tools/resource_generator/module_layout.h"

namespace quenkar::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Overwrites four bytes in place and does not grow the buffer, so `at + 3` must already lie inside
// it.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

Bytes InfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bits,
                 std::uint32_t compression = 0, std::uint32_t colours = 0) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, compression);
  for (int i = 0; i < 5; ++i) Put32(b, 0);  // size, resolution, colours used and important
  // The colour count sits at offset 32, after the image size at 20 and the two resolutions at 24
  // and 28. A count of 0 stands for the full table of the depth, which is what IconFile supplies.
  Set32(b, 32, colours);
  return b;
}

// A 2 x 2 bitmap file at 8 bits with a 4-entry table.
Bytes BitmapFile(std::size_t gap = 0) {
  Bytes dib = InfoHeader(2, 2, 8, 0, 4);
  for (int i = 0; i < 4; ++i) Put32(dib, 0x00102030u * static_cast<std::uint32_t>(i));
  Bytes file = {'B', 'M'};
  Put32(file, 0);
  Put32(file, 0);
  // Where the pixels start: 14 bytes of file header, 40 of info header and 16 of colour table make
  // 70, plus the gap.
  Put32(file, static_cast<std::uint32_t>(14 + dib.size() + gap));
  file.insert(file.end(), dib.begin(), dib.end());
  file.insert(file.end(), gap, 0xEE);
  // Rows are padded to four bytes: pixels 0 and 1, then 2 and 3, each followed by two 9s as
  // filler.
  const std::uint8_t rows[] = {0, 1, 9, 9, 2, 3, 9, 9};
  file.insert(file.end(), std::begin(rows), std::end(rows));
  return file;
}

// An icon (type 1) or cursor (type 2) file of one 2 x 2 image at `bits`.
Bytes IconFile(std::uint16_t type, std::uint16_t bits = 4) {
  // An icon holds its colour rows and its mask rows as one image of doubled height, so 2 x 2 is
  // declared as 2 x 4.
  Bytes image = InfoHeader(2, 4, bits);
  const std::size_t colours = bits <= 8 ? std::size_t{1} << bits : 0;
  // At 4 bits this adds 16 colours of 4 bytes, two colour rows of 4 and two mask rows of 4: the
  // image takes 40 + 64 + 8 + 8 = 120 bytes and the file 142. Depths above 8 bits have no colour
  // table.
  image.resize(image.size() + colours * 4 + (2 * bits + 31) / 32 * 4 * 2 + 4 * 2, 0);
  Bytes file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, 1);
  file.insert(file.end(), {2, 2, 0, 0});
  Put16(file, type == 2 ? 1 : 1);  // planes, or the hot spot's x
  // The same field holds the depth in an icon and the hot spot's y in a cursor.
  Put16(file, type == 2 ? 0 : bits);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  // The image follows the 6-byte directory header and its single 16-byte entry.
  Put32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

// Only a FormatError counts as a refusal; an exception of another type escapes and fails the
// calling test.
bool Rejected(const std::function<void()>& read) {
  try {
    read();
    return false;
  } catch (const FormatError&) {
    return true;
  }
}

TEST(ImageChecks, PackedDibDropsTheFileHeaderAndAnyGapBeforeThePixels) {
  const Bytes plain = PackedDibOfBitmapFile(BitmapFile());
  const Bytes gapped = PackedDibOfBitmapFile(BitmapFile(6));
  EXPECT_EQ(plain.size(), 40u + 16u + 8u);
  EXPECT_EQ(gapped, plain);
  // Byte 56 is the first pixel after the header and the table; byte 60 starts the second row,
  // because each row takes four bytes.
  EXPECT_EQ(plain[56], 0);
  EXPECT_EQ(plain[60], 2);
}

TEST(ImageChecks, EveryTruncationOfAValidFileIsRefusedWithoutReadingPastIt) {
  // Each of these files ends in bytes its image needs, row padding or mask, so even a cut of one
  // byte has to be refused.
  const Bytes files[] = {BitmapFile(), IconFile(1), IconFile(2)};
  const std::uint16_t types[] = {0, 1, 2};
  for (int f = 0; f < 3; ++f) {
    for (std::size_t length = 0; length < files[f].size(); ++length) {
      // A copy of exactly `length` bytes, so that the sanitizer sees any read beyond it.
      const Bytes prefix(files[f].begin(), files[f].begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_TRUE(Rejected([&] {
        if (types[f] == 0) {
          PackedDibOfBitmapFile(prefix);
        } else {
          ReadIconFile(prefix, types[f]);
        }
      })) << "file "
          << f << " cut at " << length;
    }
  }
}

TEST(ImageChecks, RefusesDamagedBitmaps) {
  // Offsets count from the start of the file, so the info header's fields lie 14 further on: width
  // at 18, height at 22, compression at 30, colours used at 46.
  const std::vector<std::function<void(Bytes&)>> damage = {
      [](Bytes& b) { b[0] = 'C'; },                 // signature
      [](Bytes& b) { Set32(b, 14, 64); },           // OS/2 2.x header size
      [](Bytes& b) { Set32(b, 18, 0); },            // width 0
      [](Bytes& b) { Set32(b, 22, 0); },            // height 0
      [](Bytes& b) { Set32(b, 22, 0x80000000u); },  // height -2^31
      [](Bytes& b) { Set32(b, 18, 100000); },       // wider than 65535
      [](Bytes& b) {
        // That is 3,600,000,000 pixels, while each side alone stays below the 65535 that the case
        // before exceeds.
        Set32(b, 18, 60000);
        Set32(b, 22, 60000);
      },                                  // too many pixels
      [](Bytes& b) { b[26] = 2; },        // planes
      [](Bytes& b) { b[28] = 7; },        // depth
      [](Bytes& b) { Set32(b, 30, 2); },  // RLE4 at 8 bits
      [](Bytes& b) { Set32(b, 30, 5); },  // PNG compression
      [](Bytes& b) {
        // Compression 1 is RLE for 8 bits and so suits this file's depth, which leaves the
        // negative height as the fault.
        Set32(b, 22, static_cast<std::uint32_t>(-2));
        Set32(b, 30, 1);
      },                                    // top-down RLE
      [](Bytes& b) { Set32(b, 46, 257); },  // more colours than 8 bits hold
      [](Bytes& b) { Set32(b, 46, 0xFFFFFFFFu); },
      [](Bytes& b) { Set32(b, 10, static_cast<std::uint32_t>(b.size())); },  // pixels past the end
      [](Bytes& b) { Set32(b, 22, 3); },  // a third row the file lacks
  };
  for (std::size_t i = 0; i < damage.size(); ++i) {
    // A fresh file each round keeps one damage from adding to the next.
    Bytes file = BitmapFile();
    damage[i](file);
    EXPECT_TRUE(Rejected([&] { PackedDibOfBitmapFile(file); })) << "damage " << i;
  }
}

TEST(ImageChecks, ChecksBitfieldMasks) {
  struct Case {
    std::uint32_t red, green, blue;
    bool valid;
  };
  const Case cases[] = {
      {0xF800, 0x07E0, 0x001F, true},     // 5-6-5
      {0x7C00, 0x03E0, 0x001F, true},     // 5-5-5
      {0, 0x07E0, 0x001F, false},         // zero
      {0xF800, 0x0FE0, 0x001F, false},    // overlap
      {0xF100, 0x07E0, 0x001F, false},    // not contiguous
      {0x1F0000, 0x07E0, 0x001F, false},  // outside 16 bits
  };
  for (const Case& c : cases) {
    // Compression 3 announces three colour masks, which follow directly after the 40-byte header.
    Bytes dib = InfoHeader(1, 1, 16, 3);
    Put32(dib, c.red);
    Put32(dib, c.green);
    Put32(dib, c.blue);
    // The pixel offset stays 0 here, and the cases marked valid must be accepted all the same. The
    // four zero bytes added last are one 16-bit pixel padded to a full row.
    Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    file.reserve(file.size() + dib.size() + 4);  // keeps GCC's -O3 bounds check quiet
    file.insert(file.end(), dib.begin(), dib.end());
    file.insert(file.end(), 4, 0);
    EXPECT_EQ(Rejected([&] { PackedDibOfBitmapFile(file); }), !c.valid) << std::hex << c.red;
  }
}

TEST(ImageChecks, RefusesDamagedIconDirectoriesAndImages) {
  // The only entry keeps the image's size at 14 and its offset at 18, and the image's header
  // starts at 22. With a count of 2, a second entry would cover bytes 22 to 37, which are that
  // header: its offset field would read 0x00040001, far beyond the 142 bytes.
  const std::vector<std::function<void(Bytes&)>> damage = {
      [](Bytes& b) { b[0] = 1; },  // reserved
      [](Bytes& b) { b[4] = 0; },  // no images
      [](Bytes& b) {
        b[4] = 1;
        b[5] = 1;
      },                                            // 257 images
      [](Bytes& b) { b[4] = 2; },                   // a directory longer than the file holds
      [](Bytes& b) { Set32(b, 18, 10); },           // image inside the directory
      [](Bytes& b) { Set32(b, 14, 0xFFFFFFF0u); },  // size beyond the file, no overflow
      [](Bytes& b) { Set32(b, 18, 0xFFFFFFF0u); },
      [](Bytes& b) { Set32(b, 22 + 8, 3); },  // odd doubled height
      [](Bytes& b) { Set32(b, 22 + 8, static_cast<std::uint32_t>(-4)); },
      [](Bytes& b) { Set32(b, 22 + 4, 257); },  // wider than 256
      [](Bytes& b) { Set32(b, 22 + 16, 1); },   // RLE in an icon
      [](Bytes& b) { Set32(b, 22 + 32, 17); },  // more colours than 4 bits hold
      [](Bytes& b) { Set32(b, 22, 108); },      // header size icons do not use
  };
  for (std::size_t i = 0; i < damage.size(); ++i) {
    Bytes file = IconFile(1);
    damage[i](file);
    EXPECT_TRUE(Rejected([&] { ReadIconFile(file, 1); })) << "damage " << i;
  }
  EXPECT_TRUE(Rejected([] { ReadIconFile(IconFile(2), 1); }));  // a cursor is no icon
  EXPECT_TRUE(Rejected([] { ReadIconFile(IconFile(1), 2); }));
}

TEST(ImageChecks, ThirtyTwoBitIconsMayLackTheirMaskOnlyWithAlpha) {
  for (const bool alpha : {true, false}) {
    Bytes file = IconFile(1, 32);
    file.resize(file.size() - 8);  // drop the AND mask
    // The entry has to agree with the shortened file, 40 bytes of header and 16 of pixels making
    // 56; otherwise the size alone would get the file refused, with or without alpha.
    Set32(file, 14, static_cast<std::uint32_t>(file.size() - 22));
    // The fourth byte of the first pixel is its alpha. All other pixel bytes stay 0, so a single
    // nonzero alpha value is enough.
    if (alpha) file[22 + 40 + 3] = 0x80;
    EXPECT_EQ(Rejected([&] { ReadIconFile(file, 1); }), !alpha);
  }
}

TEST(ImageChecks, AcceptsPngImagesUpTo1024Pixels) {
  for (const std::uint32_t side : {16u, 1024u, 1025u}) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores its numbers with the high byte first, unlike the rest of the file. The stream
    // ends after width and height, at 24 bytes, and sides of 16 and 1024 must still pass.
    for (int i = 3; i >= 0; --i) png.push_back(static_cast<std::uint8_t>(side >> (8 * i)));
    for (int i = 3; i >= 0; --i) png.push_back(static_cast<std::uint8_t>(side >> (8 * i)));
    // The entry's own width and height bytes are 0 for each side, so the difference between 1024
    // and 1025 can only come from the PNG header.
    Bytes file = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put32(file, static_cast<std::uint32_t>(png.size()));
    Put32(file, 22);
    file.insert(file.end(), png.begin(), png.end());
    EXPECT_EQ(Rejected([&] { ReadIconFile(file, 1); }), side > 1024) << side;
  }
}

TEST(ModuleLayout, NumbersIconAndCursorImagesSeparatelyFromOne) {
  ModuleLayout layout;
  ScriptEntry icon{1, 0, "A", ResourceKind::Icon, {}, {}, {}};
  ScriptEntry cursor{2, 5, "", ResourceKind::Cursor, {}, {}, {}};
  layout.Add(icon, IconFile(1));
  layout.Add(cursor, IconFile(2, 1));
  icon.name = "B";
  layout.Add(icon, IconFile(1));
  std::vector<std::pair<std::uint16_t, std::uint16_t>> names;
  for (const LaidOutResource& r : layout.Resources()) names.emplace_back(r.type, r.id);
  // Each file's images come before their group. The second icon image gets 2 although a cursor
  // image came between, and a group with a name has 0 as its number.
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> expected = {
      {kRtIcon, 1},        {kRtGroupIcon, 0}, {kRtCursor, 1},
      {kRtGroupCursor, 5}, {kRtIcon, 2},      {kRtGroupIcon, 0}};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(layout.Resources()[5].name, "B");
}

}  // namespace
}  // namespace quenkar::tools
