// Hostile icon and cursor files: broken entries are skipped, files with none left are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/formats/ico_reader.h"
#include "tests/support/image_files.h"

namespace quenkar::layer {
namespace {

using image_files::Bytes;
using image_files::IconDib;
using image_files::IconFile;
using image_files::PutU16;
using image_files::PutU32;

// The six bytes before it are three 16-bit words, patched below at 0 (reserved), 2 (type) and 4
// (entry count). Inside the 16-byte entry the image size sits at +8 and the image offset at +12.
constexpr std::size_t kEntry = 6;   // the first directory entry
// 6 + 16 = 22, which holds only while the directory has one entry. The DIB header fields patched
// below are relative to it: width +4, height +8, planes +12, bit depth +14, compression +16,
// colours used +32. The stored height counts colour and mask rows together, so it has to be even,
// and 514 means 257 rows.
constexpr std::size_t kImage = 22;  // the first image of a one-entry file

// At the default size this takes 64 bytes: a 40-byte header, two colour rows of 6 bytes padded to
// 8, and two mask rows of 4. The size cases below count on that.
Bytes Dib24(int size = 2) {
  return IconDib(
      size, size, 24, {}, [](int, int) { return 0x123456u; }, [](int, int) { return false; });
}
Bytes OneImage(Bytes image, int type = 1) {
  return IconFile(type, {{std::move(image), 2, 2, 1, 1, 24}});
}
// Takes the file by value, so each case damages its own copy and patches can be nested, as the
// RLE8 case does.
Bytes Patched32(Bytes file, std::size_t at, std::uint32_t value) {
  PutU32(file, at, value);
  return file;
}
Bytes Patched16(Bytes file, std::size_t at, std::uint32_t value) {
  PutU16(file, at, value);
  return file;
}

TEST(IcoCorrupt, EveryTruncationIsRefused) {
  const Bytes files[] = {
      OneImage(Dib24()),
      OneImage(Dib24(), 2),
      OneImage(IconDib(
          3, 3, 1, {0, 0xFFFFFF}, [](int x, int) { return x % 2u; },
          [](int, int) { return true; })),
      OneImage(IconDib(
          2, 2, 8, std::vector<std::uint32_t>(256, 0x10), [](int, int) { return 3u; },
          [](int, int) { return false; })),
      OneImage(image_files::PngStream(2, 2, {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000})),
  };
  for (const Bytes& file : files) {
    // The whole file has to read first; otherwise a refused prefix would prove nothing.
    ASSERT_TRUE(ReadIconFile(file));
    // Runs from the empty file to one byte short. The only image ends the file, so a cut always
    // costs the image or the directory some bytes, and there is no second entry to fall back on.
    for (std::size_t length = 0; length < file.size(); ++length) {
      const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_FALSE(ReadIconFile(prefix)) << length << " of " << file.size();
    }
  }
}

struct Corruption {
  std::string name;
  // A builder rather than ready bytes, so the files are made when the test runs and not while the
  // namespace-scope table is initialised.
  std::function<Bytes()> file;
};

// Several values catch 32-bit sums that wrap. Offset 0xFFFFFFF0 plus the 64-byte image gives 0x30,
// which would seem to lie inside the 86-byte file; size 0xFFFFFFFF plus offset 22 gives 21;
// 0x40000000 colours of 4 bytes give 0. Forty entries would need 6 + 40 * 16 = 646 bytes of
// directory.
const Corruption kRefused[] = {
    {"reserved field set", [] { return Patched16(OneImage(Dib24()), 0, 1); }},
    {"type 3", [] { return Patched16(OneImage(Dib24()), 2, 3); }},
    {"type 0", [] { return Patched16(OneImage(Dib24()), 2, 0); }},
    {"no entries", [] { return Patched16(OneImage(Dib24()), 4, 0); }},
    {"257 entries", [] { return Patched16(OneImage(Dib24()), 4, 257); }},
    {"directory longer than the file", [] { return Patched16(OneImage(Dib24()), 4, 40); }},
    {"image inside the directory", [] { return Patched32(OneImage(Dib24()), kEntry + 12, 6); }},
    {"image past the end", [] { return Patched32(OneImage(Dib24()), kEntry + 12, 0xFFFFFFF0); }},
    {"image size past the end",
     [] { return Patched32(OneImage(Dib24()), kEntry + 8, 0xFFFFFFFF); }},
    {"image size smaller than its header",
     [] { return Patched32(OneImage(Dib24()), kEntry + 8, 20); }},
    {"image size cutting the mask",
     [] { return Patched32(OneImage(Dib24()), kEntry + 8, 40 + 16 + 4); }},
    {"header size 108", [] { return Patched32(OneImage(Dib24()), kImage, 108); }},
    {"header size past the entry", [] { return Patched32(OneImage(Dib24()), kImage, 4000); }},
    {"odd height", [] { return Patched32(OneImage(Dib24()), kImage + 8, 3); }},
    {"negative height", [] { return Patched32(OneImage(Dib24()), kImage + 8, 0xFFFFFFFC); }},
    {"width 257", [] { return Patched32(OneImage(Dib24()), kImage + 4, 257); }},
    {"height 514", [] { return Patched32(OneImage(Dib24()), kImage + 8, 514); }},
    {"width 0", [] { return Patched32(OneImage(Dib24()), kImage + 4, 0); }},
    {"two planes", [] { return Patched16(OneImage(Dib24()), kImage + 12, 2); }},
    {"RLE8 image",
     [] { return Patched32(Patched16(OneImage(Dib24()), kImage + 14, 8), kImage + 16, 1); }},
    {"JPEG image", [] { return Patched32(OneImage(Dib24()), kImage + 16, 4); }},
    {"overlong colour table", [] { return Patched32(OneImage(Dib24()), kImage + 32, 0x40000000); }},
    {"24-bpp image without AND mask",
     [] {
       return OneImage(IconDib(
           2, 2, 24, {}, [](int, int) { return 1u; }, [](int, int) { return false; }, false));
     }},
    {"32-bpp image without alpha or AND mask",
     [] {
       // The pixel value 1 leaves the top byte 0, so the image has no alpha either and nothing
       // says which pixels are transparent.
       return OneImage(IconDib(
           2, 2, 32, {}, [](int, int) { return 1u; }, [](int, int) { return false; }, false));
     }},
    {"animated cursor",
     [] {
       Bytes file = OneImage(Dib24());
       const char riff[] = "RIFF\x10\0\0\0ACON";
       // Copies 12 bytes, leaving out the literal's terminating NUL. They replace the icon header
       // and the first six bytes of the entry.
       std::memcpy(file.data(), riff, 12);
       return file;
     }},
    {"PNG with a damaged chunk",
     [] {
       Bytes png = image_files::PngStream(2, 2, std::vector<std::uint32_t>(4, 0xFF000000));
       // After the 8-byte signature, the 4-byte length, the type and the width, byte 20 is the top
       // byte of the height.
       png[20] = std::byte{0x7F};  // inside IHDR, so its CRC fails
       return OneImage(png);
     }},
    {"PNG larger than 1024 x 1024",
     [] {
       // PutU32 writes the low byte first while PNG stores the high byte first, so 0x01040000
       // lands as 00 00 04 01, a width of 1025.
       Bytes png = image_files::PngStream(1, 1, {0xFF000000});
       // IHDR width: 0x401; libpng refuses on the CRC or the reader on the size.
       PutU32(png, 16, 0x01040000);
       return OneImage(png);
     }},
    {"PNG cut after its signature",
     [] {
       // Two bytes follow the signature, fewer than the four of a chunk length.
       return OneImage(image_files::FromBytes({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0}));
     }},
};

TEST(IcoCorrupt, RefusesEachHostileFile) {
  for (const Corruption& c : kRefused) EXPECT_FALSE(ReadIconFile(c.file())) << c.name;
}

TEST(IcoCorrupt, PngLargerThanTheLimitIsRefusedEvenWhenWellFormed) {
  // The stream is encoded at this width, so its checksums hold and only the size limit can refuse
  // it. The 1024 case below shows that the limit itself is still allowed.
  const Bytes png = image_files::PngStream(1025, 1, std::vector<std::uint32_t>(1025, 0xFF000000));
  // An empty stream would be refused too, and the test would pass for the wrong reason.
  ASSERT_FALSE(png.empty());
  EXPECT_FALSE(ReadIconFile(OneImage(png)));
  const Bytes fits = image_files::PngStream(1024, 1, std::vector<std::uint32_t>(1024, 0xFF000000));
  EXPECT_TRUE(ReadIconFile(OneImage(fits)));
}

TEST(IcoCorrupt, BrokenEntriesAreSkippedAndGoodOnesKept) {
  Bytes file = IconFile(1, {{Dib24(), 2, 2}, {Dib24(4), 4, 4}});
  PutU32(file, kEntry + 12, 0xFFFFFFF0);  // the first entry points nowhere
  auto directory = ReadIconDirectory(file);
  ASSERT_TRUE(directory);
  // The bad entry is already dropped when the directory is read, before an image is chosen.
  EXPECT_EQ(directory->entries.size(), 1u);
  auto icon = ReadIconFile(file);
  ASSERT_TRUE(icon);
  // The two images differ in size, so a width of 4 shows that the second one was read.
  EXPECT_EQ(icon->image.width, 4);
}

}  // namespace
}  // namespace quenkar::layer
