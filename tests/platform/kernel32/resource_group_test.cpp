/*
 * Checks the reader that turns a group directory and the image resources it names into a list of
 * images. The first test reads embedded groups and compares the decoded fields. The second damages
 * copies of a valid icon group and counts the images left. A broken directory gives an empty list,
 * while an entry whose image can't be used is dropped on its own.
 */
#include "platform/kernel32/resource_group.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/testing.h"
#include "platform/win32.h"

namespace quenkar::layer {
namespace {

// Returns a copy, so a test can alter the bytes without touching the embedded resource. The name
// must be one that exists.
std::vector<BYTE> Data(LPCSTR name, LPCSTR type) {
  const HRSRC found = FindResourceA(nullptr, name, type);
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  return {data, data + SizeofResource(nullptr, found)};
}

TEST(ResourceGroup, ReadsTheEmbeddedIconAndCursorGroups) {
  const std::vector<BYTE> icon = Data(MAKEINTRESOURCE(7), RT_GROUP_ICON);
  const auto icons = ReadResourceGroup(icon.data(), static_cast<DWORD>(icon.size()), false);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].width, 2);
  EXPECT_EQ(icons[0].height, 2);
  EXPECT_EQ(icons[0].bitCount, 4);
  EXPECT_EQ(icons[0].colourCount, 16);
  EXPECT_EQ(icons[0].imageSize, 120u);
  EXPECT_EQ(icons[1].bitCount, 32);

  const std::vector<BYTE> cursor = Data("ArrowCursor", RT_GROUP_CURSOR);
  const auto cursors = ReadResourceGroup(cursor.data(), static_cast<DWORD>(cursor.size()), true);
  ASSERT_EQ(cursors.size(), 1u);
  EXPECT_EQ(cursors[0].height, 2);  // the directory's doubled height, halved
  EXPECT_EQ(cursors[0].hotSpot.x, 1);
  EXPECT_EQ(cursors[0].hotSpot.y, 0);
  EXPECT_EQ(cursors[0].imageSize, 64u);  // without the LOCALHEADER
  // The image pointer is already past the hot spot: 40 is the low byte of the DIB header's size.
  EXPECT_EQ(cursors[0].image[0], 40);
}

TEST(ResourceGroup, MalformedGroupsGiveNothingAndMissingImagesAreSkipped) {
  // Two bytes are fewer than the four a hot spot takes.
  ASSERT_TRUE(testing::AddResource(RT_CURSOR, MAKEINTRESOURCE(900), {1, 0}));  // no LOCALHEADER
  const std::vector<BYTE> valid = Data(MAKEINTRESOURCE(7), RT_GROUP_ICON);
  struct Case {
    // Edits a private copy of the valid group; images is the count that must survive.
    std::function<void(std::vector<BYTE>&)> damage;
    bool cursors;
    std::size_t images;
  };
  // Bytes 0, 2 and 4 start the reserved word, type and count, and 18 starts the first entry's
  // image number. A count of 3 would need 6 + 3 * 14 = 48 bytes, but the group has 34.
  const Case cases[] = {
      {[](std::vector<BYTE>&) {}, false, 2},
      {[](std::vector<BYTE>&) {}, true, 0},  // an icon group read as cursors: wrong type
      {[](std::vector<BYTE>& b) { b[0] = 1; }, false, 0},
      {[](std::vector<BYTE>& b) { b[4] = 0; }, false, 0},
      {[](std::vector<BYTE>& b) { b[4] = 3; }, false, 0},  // directory longer than the data
      {[](std::vector<BYTE>& b) { b.resize(5); }, false, 0},
      {[](std::vector<BYTE>& b) { b[18] = 0x33; }, false, 1},  // names no RT_ICON entry
      {[](std::vector<BYTE>& b) {
         b[18] = 0;
         b[19] = 0;
       },
       false, 1},
      // One entry naming cursor 900, which is too short for its LOCALHEADER.
      {[](std::vector<BYTE>& b) {
         b[2] = 2;
         b[4] = 1;
         // Low byte first, 0x84 and 3 make 3 * 256 + 132 = 900.
         b[18] = 0x84;
         b[19] = 3;
       },
       true, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each case starts from a fresh copy, so damage does not add up.
    std::vector<BYTE> group = valid;
    cases[i].damage(group);
    const auto images =
        ReadResourceGroup(group.data(), static_cast<DWORD>(group.size()), cases[i].cursors);
    EXPECT_EQ(images.size(), cases[i].images) << "case " << i;
  }
  // Null data gives an empty list even with a nonzero size.
  EXPECT_TRUE(ReadResourceGroup(nullptr, 100, false).empty());
}

}  // namespace
}  // namespace quenkar::layer
