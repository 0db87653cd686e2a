// The resources this program's build embedded from resources.rc, laid out as Windows does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace {

// Copies the resource out of the running program. A missing one gives an empty vector, so the size
// checks in the tests fail before any byte is read.
std::vector<BYTE> Resource(LPCSTR name, LPCSTR type) {
  const HRSRC found = FindResourceA(nullptr, name, type);
  if (!found) return {};
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  return {data, data + SizeofResource(nullptr, found)};
}

// Reads the low byte first, so 0x18, 0x00 gives 24. Access through at() throws on data that is too
// short.
WORD U16(const std::vector<BYTE>& bytes, std::size_t at) {
  return static_cast<WORD>(bytes.at(at) | bytes.at(at + 1) << 8);
}
DWORD U32(const std::vector<BYTE>& bytes, std::size_t at) {
  // The upper half is widened to DWORD before the shift, since a WORD would be promoted to int and
  // a set top bit would land in its sign.
  return U16(bytes, at) | DWORD{U16(bytes, at + 2)} << 16;
}

TEST(EmbeddedResources, BitmapIsAPackedDibWithoutFileHeaderOrGap) {
  const std::vector<BYTE> dib = Resource("logo", RT_BITMAP);
  ASSERT_EQ(dib.size(), 40u + 16u);  // header and two 8-byte rows; the file's gap is gone
  EXPECT_EQ(U32(dib, 0), 40u);
  EXPECT_EQ(U32(dib, 4), 2u);
  EXPECT_EQ(U16(dib, 14), 24u);
  // Rows are stored bottom up with blue first: a red pixel, a green pixel, then two padding bytes
  // that bring the row to a multiple of four.
  const BYTE bottomRow[] = {0, 0, 255, 0, 255, 0, 0, 0};
  EXPECT_EQ(std::memcmp(dib.data() + 40, bottomRow, sizeof bottomRow), 0);
}

TEST(EmbeddedResources, IconFileBecomesAGroupNamingOneIconEntryPerImage) {
  const std::vector<BYTE> group = Resource(MAKEINTRESOURCE(7), RT_GROUP_ICON);
  // A 6-byte header with reserved word, type and count comes before one 14-byte entry per image.
  ASSERT_EQ(group.size(), 6u + 2 * 14u);
  EXPECT_EQ(U16(group, 0), 0u);
  EXPECT_EQ(U16(group, 2), 1u);
  EXPECT_EQ(U16(group, 4), 2u);
  struct Expected {
    BYTE width, height, colours;
    WORD planes, bits;
    DWORD bytes;
  };
  // The first image's directory left planes and depth at 0: they come from its header.
  const Expected expected[] = {{2, 2, 16, 1, 4, 120}, {2, 2, 0, 1, 32, 64}};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t at = 6 + 14 * i;
    EXPECT_EQ(group[at], expected[i].width);
    EXPECT_EQ(group[at + 1], expected[i].height);
    EXPECT_EQ(group[at + 2], expected[i].colours);
    EXPECT_EQ(U16(group, at + 4), expected[i].planes);
    EXPECT_EQ(U16(group, at + 6), expected[i].bits);
    // The 4-bit image takes 40 header bytes, 64 of palette, and 8 each for colour rows and mask:
    // 120. The 32-bit one has no palette: 40 + 16 + 8 = 64.
    EXPECT_EQ(U32(group, at + 8), expected[i].bytes);
    // The last word of an entry is the number of the RT_ICON resource that holds the image.
    const std::vector<BYTE> image = Resource(MAKEINTRESOURCE(U16(group, at + 12)), RT_ICON);
    ASSERT_EQ(image.size(), expected[i].bytes);
    EXPECT_EQ(U32(image, 0), 40u);  // a DIB with doubled height
    // Twice the image height of 2, because the colour rows and the mask rows are counted together.
    EXPECT_EQ(U32(image, 8), 4u);
    EXPECT_EQ(U16(image, 14), expected[i].bits);
  }
}

TEST(EmbeddedResources, IconEntryNumbersAreUniqueAcrossGroups) {
  // "#7" is the string spelling of the integer name 7.
  const std::vector<BYTE> first = Resource("#7", RT_GROUP_ICON);
  const std::vector<BYTE> second = Resource("second", RT_GROUP_ICON);
  ASSERT_EQ(second.size(), first.size());
  // The numbers sit 12 bytes into each entry: 6 + 12 = 18 and 20 + 12 = 32. Numbering must run on
  // from one group to the next, or two groups would name the same image.
  std::vector<WORD> ids = {U16(first, 18), U16(first, 32), U16(second, 18), U16(second, 32)};
  EXPECT_EQ(ids, (std::vector<WORD>{1, 2, 3, 4}));
}

TEST(EmbeddedResources, CursorEntriesStartWithTheHotSpotAndTheGroupDoublesHeights) {
  const std::vector<BYTE> group = Resource("ARROWCURSOR", RT_GROUP_CURSOR);
  ASSERT_EQ(group.size(), 6u + 14u);
  EXPECT_EQ(U16(group, 2), 2u);
  EXPECT_EQ(U16(group, 4), 1u);
  EXPECT_EQ(U16(group, 6), 2u);   // width
  EXPECT_EQ(U16(group, 8), 4u);   // both masks
  EXPECT_EQ(U16(group, 10), 1u);  // planes
  EXPECT_EQ(U16(group, 12), 1u);  // depth
  // The size counts the 4-byte hot spot stored ahead of the 64-byte DIB, which is why the DIB
  // header starts at offset 4 of the cursor.
  EXPECT_EQ(U32(group, 14), 64u + 4u);
  const std::vector<BYTE> cursor = Resource(MAKEINTRESOURCE(U16(group, 18)), RT_CURSOR);
  ASSERT_EQ(cursor.size(), 68u);
  EXPECT_EQ(U16(cursor, 0), 1u);  // hot spot x
  EXPECT_EQ(U16(cursor, 2), 0u);  // hot spot y
  EXPECT_EQ(U32(cursor, 4), 40u);
  // A cursor group is no icon group and the reverse.
  EXPECT_EQ(FindResourceA(nullptr, "ArrowCursor", RT_GROUP_ICON), nullptr);
  // "Second" does exist, but only as an icon group, so the type has to take part in the lookup.
  EXPECT_EQ(FindResourceA(nullptr, "Second", RT_GROUP_CURSOR), nullptr);
}

TEST(EmbeddedResources, RcDataKeepsTheFileBytes) {
  const std::vector<BYTE> data = Resource(MAKEINTRESOURCE(300), RT_RCDATA);
  // The trailing newline shows that nothing is trimmed or converted.
  EXPECT_EQ(std::string(data.begin(), data.end()), "hello, resources\n");
}

}  // namespace
