// Menus and string tables laid out byte for byte as Windows' resource compiler lays them out.
#include <gtest/gtest.h>

#include "tools/resource_generator/little_endian.h"
#include "tools/resource_generator/menu_template.h"
#include "tools/resource_generator/module_layout.h"
#include "tools/resource_generator/string_blocks.h"

namespace quenkar::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Text as UTF-16 little-endian with its terminator.
void PutText(Bytes& out, std::u16string_view text) {
  for (char16_t c : text)
    out.insert(out.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8)});
  out.insert(out.end(), {0, 0});
}

MenuNode Item(std::string text, unsigned id, unsigned type = 0, unsigned state = 0) {
  MenuNode node;
  node.text = std::move(text);
  node.id = id;
  node.type = type;
  node.state = state;
  return node;
}

MenuNode Popup(std::string text, std::vector<MenuNode> items, unsigned id = 0) {
  MenuNode node = Item(std::move(text), id);
  node.popup = true;
  node.helpId = 9;
  node.items = std::move(items);
  return node;
}

TEST(MenuTemplates, MenuFormMarksDropDownsAndTheLastOfEachLevel) {
  MenuNode separator;
  separator.type = 0x0800;
  const Bytes bytes =
      MenuTemplate({Popup("F", {Item("é", 7, 0x0008), separator}), Item("H", 8, 0x4000)});
  Bytes expected = {0, 0, 0, 0};               // version 0, no offset
  expected.insert(expected.end(), {0x10, 0});  // MF_POPUP: no identifier follows
  PutText(expected, u"F");
  expected.insert(expected.end(), {0x08, 0, 7, 0});  // MF_CHECKED, 7
  PutText(expected, u"\u00e9");                      // UTF-8 in the list, UTF-16 here
  expected.insert(expected.end(), {0x80, 0, 0, 0});  // the separator: MF_END, 0, no text
  PutText(expected, u"");
  expected.insert(expected.end(), {0x80, 0x40, 8, 0});  // MF_HELP | MF_END, 8
  PutText(expected, u"H");
  EXPECT_EQ(bytes, expected);
}

TEST(MenuTemplates, ExtendedFormAlignsEachEntryAndGivesDropDownsTheirHelpIdentifier) {
  const Bytes bytes = MenuExTemplate({Popup("V", {Item("L", 201, 0x200, 0x8)}, 200)});
  Bytes expected = {1, 0, 4, 0, 0, 0, 0, 0};  // version 1, offset 4, help 0
  expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0x81, 0});
  PutText(expected, u"V");                              // 22 bytes so far
  expected.insert(expected.end(), {0, 0, 9, 0, 0, 0});  // padding, then the help identifier
  expected.insert(expected.end(), {0, 2, 0, 0, 8, 0, 0, 0, 201, 0, 0, 0, 0x80, 0});
  PutText(expected, u"L");
  EXPECT_EQ(bytes, expected);
}

TEST(MenuTemplates, RefusesTextThatIsNotUtf8) {
  EXPECT_THROW(MenuTemplate({Item("\xC3(", 1)}), FormatError);
  EXPECT_THROW(MenuTemplate({Item("\xED\xA0\x80", 1)}), FormatError);  // a surrogate
  EXPECT_THROW(MenuTemplate({Item("\xC0\xAF", 1)}), FormatError);      // overlong
}

TEST(StringBlocks, SixteenStringsABlockNumberedFromOneAbsentOnesEmpty) {
  const auto blocks = StringBlocks({{1, 1, "hi"}, {2, 17, "\xF0\x9F\x98\x80"}, {3, 31, "z"}});
  ASSERT_EQ(blocks.size(), 2u);
  Bytes first(32, 0);  // sixteen lengths of 0 ...
  first[2] = 2;        // ... but string 1
  first.insert(first.begin() + 4, {'h', 0, 'i', 0});
  EXPECT_EQ(blocks.at(1), first);
  const Bytes& second = blocks.at(2);  // strings 16 .. 31
  ASSERT_EQ(second.size(), 32u + 4u + 2u);
  EXPECT_EQ(LittleEndian(second).U16(2), 2u);  // a surrogate pair is two units
  EXPECT_EQ(LittleEndian(second).U16(4), 0xD83Du);
  EXPECT_EQ(LittleEndian(second).U16(6), 0xDE00u);
  EXPECT_EQ(LittleEndian(second).U16(34), 1u);  // string 31 ends the block
}

TEST(ModuleLayout, StringTablesMergeIntoTheirBlocksAfterTheOtherResources) {
  ModuleLayout layout;
  ScriptEntry table;
  table.kind = ResourceKind::StringTable;
  table.strings = {{1, 3, "a"}};
  layout.Add(table);
  ScriptEntry menu;
  menu.kind = ResourceKind::Menu;
  menu.id = 5;
  menu.menu = {Item("x", 1)};
  layout.Add(menu);
  table.strings = {{2, 4, "b"}};
  layout.Add(table);
  const auto resources = layout.Resources();
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0].type, kRtMenu);
  EXPECT_EQ(resources[0].id, 5u);
  EXPECT_EQ(resources[1].type, kRtString);
  EXPECT_EQ(resources[1].id, 1u);
  EXPECT_EQ(LittleEndian(resources[1].data).U16(6), 1u);   // string 3
  EXPECT_EQ(LittleEndian(resources[1].data).U16(10), 1u);  // string 4
}

}  // namespace
}  // namespace quenkar::tools
