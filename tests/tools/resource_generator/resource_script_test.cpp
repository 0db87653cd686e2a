#include "tools/resource_generator/resource_script.h"

#include <gtest/gtest.h>

namespace quenkar::tools {
namespace {

TEST(ResourceScript, ReadsNumbersNamesTypesAndPathsRelativeToTheList) {
  const auto entries = ParseResourceScript(
      "// comment\n"
      "\n"
      "1 ICON \"icons/app.ico\"\n"
      "  main_Logo   bitmap   \"a b.bmp\"  \r\n"
      "65535 RCDATA \"data.bin\"\n"
      "Arrow Cursor \"arrow.cur\"\n",
      "/src/res");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].id, 1u);
  EXPECT_EQ(entries[0].kind, ResourceKind::Icon);
  EXPECT_EQ(entries[0].file, std::filesystem::path("/src/res/icons/app.ico"));
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[1].name, "MAIN_LOGO");
  EXPECT_EQ(entries[1].id, 0u);
  EXPECT_EQ(entries[1].kind, ResourceKind::Bitmap);
  EXPECT_EQ(entries[1].file, std::filesystem::path("/src/res/a b.bmp"));
  EXPECT_EQ(entries[2].id, 65535u);
  EXPECT_EQ(entries[3].kind, ResourceKind::Cursor);
}

TEST(ResourceScript, RefusesBadLinesWithTheirLineNumber) {
  struct Case {
    const char* script;
    int line;
  };
  const Case cases[] = {
      {"0 ICON \"a.ico\"\n", 1},                     // numbers start at 1
      {"65536 ICON \"a.ico\"\n", 1},                 // and end at 65535
      {"99999999999999999999 ICON \"a.ico\"\n", 1},  // without overflowing
      {"1abc ICON \"a.ico\"\n", 1},                  // neither number nor identifier
      {"my-icon ICON \"a.ico\"\n", 1},
      {"A MENU \"a.rc\"\n", 1},  // unsupported type
      {"A ICON\n", 1},           // no path
      {"A ICON a.ico\n", 1},     // unquoted
      {"A ICON \"a.ico\n", 1},   // unterminated
      {"A ICON \"\"\n", 1},      // empty
      {"A ICON \"a\"b.ico\"\n", 1},
      {"A\n", 1},
      {"A ICON \"a.ico\"\nB ICON \"b.ico\"\na icon \"c.ico\"\n", 3},  // duplicate, any case
      {"5 RCDATA \"a\"\n5 BITMAP \"b\"\n5 RCDATA \"c\"\n", 3},
  };
  for (const Case& c : cases) {
    try {
      ParseResourceScript(c.script, "/src");
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.lineNumber, c.line) << c.script;
    }
  }
}

TEST(ResourceScript, SameNameUnderDifferentTypesIsNoDuplicate) {
  EXPECT_EQ(ParseResourceScript("A ICON \"a\"\nA CURSOR \"b\"\nA BITMAP \"c\"\n", "/").size(), 3u);
}

}  // namespace
}  // namespace quenkar::tools
