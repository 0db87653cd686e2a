// LoadStringA over the string tables the build embedded: blocks of 16, the buffer's rules.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

TEST(EmbeddedStrings, EachStringFromItsBlock) {
  struct Case {
    UINT id;
    const char* text;
  };
  const Case cases[] = {
      {1, "Hello"},
      {15, "Fifteen, the end of the first block"},
      {16, "Sixteen\tstarts the second"},
      {40, "Caf\xE9 ?"},  // Windows-1252, and '?' where it has no character
  };
  for (const Case& c : cases) {
    char buffer[64];
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), c.id, buffer, sizeof buffer),
              static_cast<int>(std::string(c.text).size()))
        << c.id;
    EXPECT_STREQ(buffer, c.text);
  }
}

TEST(EmbeddedStrings, ACutStringIsTerminatedInsideTheBuffer) {
  char buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), 'x');
  EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 1, buffer, 4), 3);
  EXPECT_STREQ(buffer, "Hel");
  EXPECT_EQ(buffer[4], 'x');
  EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 1, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
}

TEST(EmbeddedStrings, AbsentStringsAndBadBuffersGiveZero) {
  struct Case {
    UINT id;
    int size;
    DWORD error;
  };
  const Case cases[] = {
      {2, 16, ERROR_RESOURCE_NAME_NOT_FOUND},    // in a block, but not there
      {500, 16, ERROR_RESOURCE_NAME_NOT_FOUND},  // no block
      {1, 0, ERROR_INVALID_PARAMETER},           // the A form cannot hand out the UTF-16 resource
      {1, -1, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    char buffer[16] = "untouched";
    SetLastError(0);
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), c.id, buffer, c.size), 0) << c.id;
    EXPECT_EQ(GetLastError(), c.error) << c.id;
    EXPECT_STREQ(buffer, c.size > 0 ? "" : "untouched") << c.id;
  }
  EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 1, nullptr, 16), 0);
}

// A damaged block: lengths that run past its end give no string, and no read beyond it.
TEST(EmbeddedStrings, ALengthPastTheBlocksEndGivesNothing) {
  // Block 100 (strings 1584 ..): string 0 "ab", string 1 claims 50 units of the 1 left.
  const std::vector<BYTE> block = {2, 0, 'a', 0, 'b', 0, 50, 0, 'c', 0};
  ASSERT_TRUE(quenkar::testing::AddResource(RT_STRING, MAKEINTRESOURCEA(100), block));
  char buffer[16];
  EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), 1584, buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "ab");
  for (UINT id : {1585u, 1586u, 1599u}) {
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer), 0) << id;
    EXPECT_STREQ(buffer, "") << id;
  }
}

}  // namespace
