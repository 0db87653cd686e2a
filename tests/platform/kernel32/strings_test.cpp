// The lstr* helpers: lengths and copies that never overrun, and word-sort comparisons.
#include <gtest/gtest.h>

#include "platform/win32.h"

namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(LstrFunctions, LengthCopyAndConcatenate) {
  EXPECT_EQ(lstrlenA("hello"), 5);
  EXPECT_EQ(lstrlenA(""), 0);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  char buffer[16] = "xxxxxxxxxxxxxxx";
  EXPECT_EQ(lstrcpyA(buffer, "abc"), buffer);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(lstrcatA(buffer, "def"), buffer);
  EXPECT_STREQ(buffer, "abcdef");
  // lstrcpyn copies at most n - 1 characters and always ends with a zero.
  EXPECT_EQ(lstrcpynA(buffer, "truncated", 4), buffer);
  EXPECT_STREQ(buffer, "tru");
  EXPECT_EQ(lstrcpynA(buffer, "ab", 10), buffer);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(lstrcpynA(buffer, "ab", 1), buffer);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
  EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
}

TEST(LstrFunctions, ComparisonsFollowAWordSort) {
  struct Case {
    const char *a, *b;
    int cmp, cmpi;
  };
  const Case cases[] = {
      {"abc", "abc", 0, 0},        {"abc", "abd", -1, -1},
      {"apple", "Banana", -1, -1},  // letters before case
      {"abc", "ABC", -1, 0},        // lower case first when only case differs
      {"co-op", "coop", -1, -1},    // the hyphen counts only to break a tie
      {"co-op", "cop", -1, -1},    {"it's", "its", -1, -1},
      {"ab", "abc", -1, -1},       {"", "a", -1, -1},
      {nullptr, "a", -1, -1},      {nullptr, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.a ? c.a : "NULL") << " vs " << (c.b ? c.b : "NULL"));
    EXPECT_EQ(Sign(lstrcmpA(c.a, c.b)), c.cmp);
    EXPECT_EQ(Sign(lstrcmpA(c.b, c.a)), -c.cmp);
    EXPECT_EQ(Sign(lstrcmpiA(c.a, c.b)), c.cmpi);
  }
}

}  // namespace
