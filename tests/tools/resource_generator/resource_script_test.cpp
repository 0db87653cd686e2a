/*
 * Feeds short resource lists to ParseResourceScript as string literals and checks either the
 * entries it returns or the line number in the ScriptError it throws. Refusals are tables of
 * Refused rows that ExpectRefused runs through, while accepted lists are compared field by field.
 * The second argument is the folder against which the list's paths are resolved. Lines count from
 * 1 within each literal, so adding or removing a \n there changes the line a row has to expect.
 */
#include "tools/resource_generator/resource_script.h"

#include <gtest/gtest.h>

#include <span>

namespace quenkar::tools {
namespace {

struct Refused {
  const char* script;
  int line;  // the line the error names
};

// A script that is wrongly accepted is recorded and the loop goes on, so one run shows each wrong
// row. An exception other than ScriptError ends the test.
void ExpectRefused(std::span<const Refused> cases) {
  for (const Refused& c : cases) {
    try {
      ParseResourceScript(c.script, "/src");
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.lineNumber, c.line) << c.script << ": " << error.what();
    }
  }
}

TEST(ResourceScript, ReadsNumbersNamesTypesAndPathsRelativeToTheList) {
  // The tests create none of the files named here, so parsing has to succeed without them. The
  // second entry also covers leading spaces, a space inside the path and a carriage return at the
  // end of the line.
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
  // Names are folded to upper case, which is what makes duplicates independent of case. An entry
  // with a name keeps 0 as its number.
  EXPECT_EQ(entries[1].name, "MAIN_LOGO");
  EXPECT_EQ(entries[1].id, 0u);
  EXPECT_EQ(entries[1].kind, ResourceKind::Bitmap);
  EXPECT_EQ(entries[1].file, std::filesystem::path("/src/res/a b.bmp"));
  EXPECT_EQ(entries[2].id, 65535u);
  EXPECT_EQ(entries[3].kind, ResourceKind::Cursor);
}

TEST(ResourceScript, RefusesBadLinesWithTheirLineNumber) {
  const Refused cases[] = {
      {"0 ICON \"a.ico\"\n", 1},                     // numbers start at 1
      {"65536 ICON \"a.ico\"\n", 1},                 // and end at 65535
      {"99999999999999999999 ICON \"a.ico\"\n", 1},  // without overflowing
      {"1abc ICON \"a.ico\"\n", 1},                  // neither number nor identifier
      {"my-icon ICON \"a.ico\"\n", 1},
      {"A DIALOG \"a.rc\"\n", 1},  // unsupported type
      {"A ICON\n", 1},             // no path
      {"A ICON a.ico\n", 1},       // unquoted
      {"A ICON \"a.ico\n", 1},     // unterminated
      {"A ICON \"\"\n", 1},        // empty
      {"A ICON \"a\"b.ico\"\n", 1},
      {"A\n", 1},
      {"A ICON \"a.ico\"\nB ICON \"b.ico\"\na icon \"c.ico\"\n", 3},  // duplicate, any case
      {"5 RCDATA \"a\"\n5 BITMAP \"b\"\n5 RCDATA \"c\"\n", 3},
  };
  ExpectRefused(cases);
}

TEST(ResourceScript, ReadsMenusAsTheResourceCompilerWritesThem) {
  // The two menus mix BEGIN and END with braces, options separated by commas and by spaces, and
  // decimal and hexadecimal identifiers; all of these forms must be read.
  const auto entries = ParseResourceScript(
      "MAIN MENU DISCARDABLE\n"
      "BEGIN\n"
      "  POPUP \"&File\"  // the first drop-down\n"
      "  {\n"
      "    MENUITEM \"&Open\\tCtrl+O\", 101\n"
      "    MENUITEM SEPARATOR\n"
      "    MENUITEM \"Say \"\"hi\"\"\", 0x66, CHECKED GRAYED\n"
      "  }\n"
      "  MENUITEM \"&Help\", 103, HELP, MENUBARBREAK\n"
      "END\n"
      "2 MENUEX\n"
      "BEGIN\n"
      "  POPUP \"&View\", 200, MFT_STRING, MFS_ENABLED, 77\n"
      "  BEGIN\n"
      "    MENUITEM \"&Large\", 201, MFT_RADIOCHECK, MFS_CHECKED | MFS_DEFAULT\n"
      "    MENUITEM \"\", 0, MFT_SEPARATOR\n"
      "  END\n"
      "END\n",
      "/");
  ASSERT_EQ(entries.size(), 2u);
  const std::vector<MenuNode>& menu = entries[0].menu;
  EXPECT_EQ(entries[0].kind, ResourceKind::Menu);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_TRUE(menu[0].popup);
  EXPECT_EQ(menu[0].text, "&File");
  ASSERT_EQ(menu[0].items.size(), 3u);
  // The parser sees a backslash and a t here and turns them into one tab; likewise two quotes in a
  // row become a single quote in the text.
  EXPECT_EQ(menu[0].items[0].text, "&Open\tCtrl+O");
  EXPECT_EQ(menu[0].items[0].id, 101u);
  EXPECT_EQ(menu[0].items[1].type, 0x0800u);  // the separator
  EXPECT_EQ(menu[0].items[2].text, "Say \"hi\"");
  EXPECT_EQ(menu[0].items[2].id, 0x66u);
  // A MENU item keeps its checked and grayed marks in `type`, 0x0008 | 0x0001, whereas a MENUEX
  // item keeps them in `state`.
  EXPECT_EQ(menu[0].items[2].type, 0x0009u);  // MF_CHECKED | MF_GRAYED
  EXPECT_EQ(menu[1].type, 0x4020u);           // MF_HELP | MF_MENUBARBREAK

  const std::vector<MenuNode>& ex = entries[1].menu;
  EXPECT_EQ(entries[1].kind, ResourceKind::MenuEx);
  ASSERT_EQ(ex.size(), 1u);
  // A MENUEX drop-down lists identifier, type, state and help identifier in that order, so 200
  // comes first and 77 last.
  EXPECT_EQ(ex[0].id, 200u);
  EXPECT_EQ(ex[0].helpId, 77u);
  ASSERT_EQ(ex[0].items.size(), 2u);
  EXPECT_EQ(ex[0].items[0].type, 0x0200u);
  // MFS_CHECKED is 0x0008 and MFS_DEFAULT 0x1000; the bar joins them into one value.
  EXPECT_EQ(ex[0].items[0].state, 0x1008u);
  EXPECT_EQ(ex[0].items[1].type, 0x0800u);
}

TEST(ResourceScript, ReadsStringTablesOfAnyNumberOfBlocks) {
  const auto entries = ParseResourceScript(
      "STRINGTABLE\nBEGIN\n  1 \"one\"\n  0x20, \"thirty-two\"\nEND\n"
      "STRINGTABLE\n{\n  65535 \"last\\n\"\n}\n",
      "/");
  // Each STRINGTABLE gives one entry, so 1 and 32 stay together here although they belong to
  // different blocks of sixteen. The comma after the number is optional.
  ASSERT_EQ(entries.size(), 2u);
  ASSERT_EQ(entries[0].strings.size(), 2u);
  EXPECT_EQ(entries[0].strings[1].id, 32u);
  EXPECT_EQ(entries[0].strings[1].text, "thirty-two");
  EXPECT_EQ(entries[1].strings[0].text, "last\n");
}

TEST(ResourceScript, RefusesBadBlocksWithTheLineAtFault) {
  const Refused cases[] = {
      {"M MENU\nMENUITEM \"a\", 1\nEND\n", 2},                     // no BEGIN
      {"M MENU\nBEGIN\n  MENUITEM \"a\", 1\n", 1},                 // never closed
      {"M MENU\nBEGIN\nEND\n", 1},                                 // empty
      {"M MENU\nBEGIN\n  MENUITEM \"a\"\nEND\n", 3},               // no identifier
      {"M MENU\nBEGIN\n  MENUITEM \"a\", 70000\nEND\n", 3},        // a WORD in a MENU
      {"M MENU\nBEGIN\n  MENUITEM \"a\", 1, BOLD\nEND\n", 3},      // unknown option
      {"M MENU\nBEGIN\n  MENUITEM a, 1\nEND\n", 3},                // unquoted text
      {"M MENU\nBEGIN\n  MENUITEM \"a, 1\nEND\n", 3},              // unterminated text
      {"M MENU\nBEGIN\n  MENUITEM \"a\\q\", 1\nEND\n", 3},         // unknown escape
      {"M MENU\nBEGIN\n  POPUP \"p\"\n  BEGIN\n  END\nEND\n", 5},  // empty drop-down
      {"M MENU\nBEGIN\n  ITEM \"a\", 1\nEND\n", 3},
      {"M MENUEX\nBEGIN\n  MENUITEM \"a\", 1, MFT_BOLD\nEND\n", 3},
      {"M MENUEX\nBEGIN\n  MENUITEM \"a\", 1, 0, 0, 5\nEND\n", 3},  // help id on an item
      {"M MENUEX\nBEGIN\n  MENUITEM \"a\", 1, | MFT_STRING\nEND\n", 3},
      {"M MENUEX\nBEGIN\n  MENUITEM \"a\", 1, MFT_STRING |\nEND\n", 3},
      {"M MENU BEGIN\n", 1},
      {"M MENU\nBEGIN\n MENUITEM \"a\", 1\nEND\nm menuex\nBEGIN\n MENUITEM \"a\"\nEND\n", 5},
      {"STRINGTABLE\nBEGIN\n  x \"a\"\nEND\n", 3},
      {"STRINGTABLE\nBEGIN\n  1 \"a\" \"b\"\nEND\n", 3},
      {"STRINGTABLE\nBEGIN\n  65536 \"a\"\nEND\n", 3},
      {"STRINGTABLE\nBEGIN\n  1 \"a\"\nEND\nSTRINGTABLE\nBEGIN\n  1 \"b\"\nEND\n", 7},
  };
  ExpectRefused(cases);
}

TEST(ResourceScript, SameNameUnderDifferentTypesIsNoDuplicate) {
  // Type and name together decide what is a duplicate, so one name can serve an icon, a cursor and
  // a bitmap; MENU and MENUEX, by contrast, share their names.
  EXPECT_EQ(ParseResourceScript("A ICON \"a\"\nA CURSOR \"b\"\nA BITMAP \"c\"\n", "/").size(), 3u);
}

}  // namespace
}  // namespace quenkar::tools
