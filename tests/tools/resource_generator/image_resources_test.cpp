// Images go into the module as the layer's readers see them: a file they refuse fails with
// their reason, a good one is laid out as Windows lays it out.
#include "tools/resource_generator/image_resources.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/image_files.h"
#include "tools/resource_generator/little_endian.h"
#include "tools/resource_generator/module_layout.h"

namespace quenkar::tools {
namespace {

using image_files::Bytes;

// The span only views the bytes, so `bytes` must outlive each use of it.
std::span<const std::uint8_t> Unsigned(const Bytes& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Each four-byte row holds two pixels and two 9s of padding; the four colours take 16 bytes in the
// file.
image_files::DibLayout TwoByTwo() {
  image_files::DibLayout layout;
  layout.bitCount = 8;
  layout.palette = {0x000000, 0x102030, 0x204060, 0x306090};
  layout.pixels = image_files::FromBytes({0, 1, 9, 9, 2, 3, 9, 9});
  return layout;
}

// The 1 and 2 are the hot spot when `type` is 2; the layout test reads them back from the cursor's
// data.
Bytes OneImage(int type, Bytes image, int side = 4) {
  return image_files::IconFile(type, {{std::move(image), side, side, 1, 2, 0}});
}

// At 24 bits there is no colour table. With `withMask` false, the image serves as the case refused
// for a truncated mask.
Bytes SolidIcon(int side, bool withMask = true) {
  return image_files::IconDib(
      side, side, 24, {}, [](int, int) { return 0x00FF00u; }, [](int, int) { return false; },
      withMask);
}

TEST(ImageResources, PackedDibDropsTheFileHeaderAndAnyGapBeforeThePixels) {
  const Bytes file = image_files::BmpFile(TwoByTwo());
  const std::uint32_t offBits = 14 + 40 + 16;
  // The header is told that the pixels start at 76, and the next line pushes them there by
  // inserting six bytes at 70, so header and contents agree.
  Bytes gapped = image_files::BmpFile(TwoByTwo(), offBits + 6);
  gapped.insert(gapped.begin() + offBits, 6, std::byte{0xEE});
  const auto plain = PackedDibOfBitmapFile(Unsigned(file));
  EXPECT_EQ(plain.size(), 40u + 16u + 8u);
  EXPECT_EQ(PackedDibOfBitmapFile(Unsigned(gapped)), plain);
  EXPECT_EQ(plain[56], 0);
  // Bytes 56 and 57 are the first row's two pixels, so neither a gap byte nor a file header has
  // slipped in before them.
  EXPECT_EQ(plain[57], 1);
}

TEST(ImageResources, ARefusedFileFailsWithTheReadersReason) {
  image_files::DibLayout planes = TwoByTwo();
  planes.planes = 3;
  image_files::DibLayout cut = TwoByTwo();
  // Two rows of four bytes need 8; with 5 the second row is left with a single byte.
  cut.pixels.resize(5);
  Bytes beyond = image_files::IconFile(1, {{SolidIcon(4), 4, 4}, {SolidIcon(8), 8, 8}});
  // Offset 30 is the size field of the second entry: 6 bytes of directory header, 16 of first
  // entry, 8 into the second. The first image stays good, so the reason has to name image 2.
  image_files::PutU32(beyond, 6 + 16 + 8, 4096);  // the second image runs past the end
  Bytes signature = image_files::BmpFile(TwoByTwo());
  signature[0] = std::byte{'X'};
  struct Case {
    const char* name;
    Bytes file;
    int type;  // 0 for a bitmap, else the icon file type to expect
    const char* reason;
  };
  const Case cases[] = {
      {"signature", signature, 0, "not a bitmap file"},
      {"planes", image_files::BmpFile(planes), 0, "the number of planes is not 1"},
      {"cut", image_files::BmpFile(cut), 0, "the pixel data is truncated"},
      {"beyond", beyond, 1, "image 2: an image lies beyond the end of the file"},
      {"a cursor", OneImage(2, SolidIcon(4)), 1, "not an icon file"},
      {"no mask", OneImage(1, SolidIcon(4, false)), 1,
       "image 1: an icon image's mask is truncated"},
      {"large png", OneImage(1, image_files::PngStream(1025, 1, std::vector<std::uint32_t>(1025))),
       1, "image 1: the PNG image's size is outside"},
  };
  for (const Case& c : cases) {
    try {
      if (c.type == 0) {
        PackedDibOfBitmapFile(Unsigned(c.file));
      } else {
        IconFileImages(Unsigned(c.file), static_cast<layer::IconFileType>(c.type));
      }
      // Reached when the reader returns without throwing; the failure is recorded and the loop
      // goes on to the next case.
      ADD_FAILURE() << c.name << " accepted";
    } catch (const FormatError& error) {
      // Searching backwards from position 0 can match only at the very start, so this tests a
      // prefix: the message may go on with details after the expected reason.
      EXPECT_EQ(std::string(error.what()).rfind(c.reason, 0), 0u) << c.name << ": " << error.what();
    }
  }
}

TEST(ModuleLayout, NumbersIconAndCursorImagesSeparatelyFromOne) {
  ModuleLayout layout;
  ScriptEntry icon{1, 0, "A", ResourceKind::Icon, {}, {}, {}};
  ScriptEntry cursor{2, 5, "", ResourceKind::Cursor, {}, {}, {}};
  // The buffers are named variables because Unsigned does not copy them; this way they outlive
  // every call on the layout.
  const Bytes icons = OneImage(1, SolidIcon(4)), cursors = OneImage(2, SolidIcon(4));
  layout.Add(icon, Unsigned(icons));
  layout.Add(cursor, Unsigned(cursors));
  icon.name = "B";
  layout.Add(icon, Unsigned(icons));
  const auto resources = layout.Resources();
  std::vector<std::pair<std::uint16_t, std::uint16_t>> names;
  for (const LaidOutResource& r : resources) names.emplace_back(r.type, r.id);
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> expected = {
      {kRtIcon, 1},        {kRtGroupIcon, 0}, {kRtCursor, 1},
      {kRtGroupCursor, 5}, {kRtIcon, 2},      {kRtGroupIcon, 0}};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(resources[5].name, "B");
  // The offsets start after a 6-byte group header. A cursor group stores width and height as
  // 16-bit fields, and its height counts colour and mask rows together, 4 + 4.
  const LittleEndian group(resources[3].data);  // RESDIR: 4 x 8 (doubled), planes 1, 24 bits
  EXPECT_EQ(group.U16(6), 4u);
  EXPECT_EQ(group.U16(8), 8u);
  EXPECT_EQ(group.U16(10), 1u);
  EXPECT_EQ(group.U16(12), 24u);
  // A cursor's data opens with its hot spot, x and then y, ahead of the image; the values are the
  // ones OneImage sets.
  const LittleEndian hotSpot(resources[2].data);
  EXPECT_EQ(hotSpot.U16(0), 1u);
  EXPECT_EQ(hotSpot.U16(2), 2u);
}

}  // namespace
}  // namespace quenkar::tools
