// LoadMenuIndirectA: menu templates in both forms read back through GetMenuItemInfoA, and
// damaged templates refused with nothing left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"

namespace quenkar::test_support {
namespace {

// A template written word by word, texts as UTF-16.
class Template {
 public:
  // Low byte first, as templates store their words: 0x1234 is written as 34 12. Returning the
  // object lets the writes be chained in the order of the layout.
  Template& Word(unsigned value) {
    bytes_.push_back(static_cast<BYTE>(value));
    bytes_.push_back(static_cast<BYTE>(value >> 8));
    return *this;
  }
  Template& Dword(unsigned value) { return Word(value & 0xFFFF).Word(value >> 16); }
  // Texts end with a zero word, so an empty text still takes two bytes.
  Template& Text(std::u16string_view text) {
    for (char16_t c : text) Word(c);
    return Word(0);
  }
  // Pads to a multiple of four counted from the start of the template; a length of 10 gets two
  // zero bytes.
  Template& Align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
    return *this;
  }
  // A MENUEX entry; drop-downs get help identifier 0.
  Template& ExEntry(unsigned type, unsigned state, unsigned id, unsigned flags,
                    std::u16string_view text) {
    // Extended entries start on a four-byte boundary, and texts of varying length leave the
    // template off it.
    Align().Dword(type).Dword(state).Dword(id).Word(flags).Text(text);
    // Bit 1 marks a drop-down. Its help identifier follows the text, aligned once more, and its
    // own entries come straight after.
    if (flags & 1) Align().Dword(0);
    return *this;
  }
  // Valid only until the next write, which may move the bytes.
  const void* data() const { return bytes_.data(); }
  const std::vector<BYTE>& bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

// What one entry should read back as. The handle of a drop-down cannot be known beforehand, so
// only its presence is compared.
struct ReadBack {
  UINT type, state, id;
  bool popup;
  std::string text;
};

// The buffer starts out zeroed, so an entry without text, such as a separator, reads as an empty
// string.
ReadBack Entry(HMENU menu, UINT position) {
  char text[64] = {};
  MENUITEMINFOA info = ItemInfo(MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING);
  info.dwTypeData = text;
  info.cch = sizeof text;
  EXPECT_TRUE(GetMenuItemInfoA(menu, position, TRUE, &info));
  return {info.fType, info.fState, info.wID, info.hSubMenu != nullptr, text};
}

void ExpectEntries(HMENU menu, const std::vector<ReadBack>& expected) {
  // A wrong count ends only this helper, before it asks for entries that may not exist; the
  // calling test goes on.
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(expected.size()));
  for (UINT i = 0; i < expected.size(); ++i) {
    const ReadBack got = Entry(menu, i);
    EXPECT_EQ(got.type, expected[i].type) << i;
    EXPECT_EQ(got.state, expected[i].state) << i;
    EXPECT_EQ(got.id, expected[i].id) << i;
    EXPECT_EQ(got.popup, expected[i].popup) << i;
    EXPECT_EQ(got.text, expected[i].text) << i;
  }
}

TEST(MenuTemplateLoading, MenuFormBuildsTheBarAndItsDropDowns) {
  Template t;
  t.Word(0).Word(0);
  // In this form a drop-down has no identifier word, only flags and text, and its entries follow
  // at once. MF_END marks the last entry of a level: 111 closes Recent, 102 closes File and 103
  // closes the bar.
  t.Word(MF_POPUP).Text(u"&File");
  t.Word(MF_CHECKED).Word(101).Text(u"&Open\tCtrl+O");
  t.Word(0).Word(0).Text(u"");  // a separator, as the resource compiler writes one
  t.Word(MF_POPUP | MF_GRAYED).Text(u"&Recent");
  t.Word(MF_END).Word(111).Text(u"Caf\u00e9 \u4e2d");  // é has a code page byte, 中 has none
  t.Word(MF_END | MF_DISABLED).Word(102).Text(u"E&xit");
  t.Word(MF_END | MF_HELP).Word(103).Text(u"&Help");
  HMENU bar = LoadMenuIndirectA(t.data());
  ASSERT_NE(bar, nullptr);
  // Having no identifier in the template, File reads back with 0. MF_HELP comes back as
  // MFT_RIGHTJUSTIFY, which is the same bit.
  ExpectEntries(bar,
                {{MFT_STRING, 0, 0, true, "&File"}, {MFT_RIGHTJUSTIFY, 0, 103, false, "&Help"}});
  HMENU file = GetSubMenu(bar, 0);
  ExpectEntries(file, {{MFT_STRING, MFS_CHECKED, 101, false, "&Open\tCtrl+O"},
                       {MFT_SEPARATOR, 0, 0, false, ""},
                       {MFT_STRING, MF_GRAYED, 0, true, "&Recent"},
                       {MFT_STRING, MF_DISABLED, 102, false, "E&xit"}});
  ExpectEntries(GetSubMenu(file, 2), {{MFT_STRING, 0, 111, false, "Caf\xE9 ?"}});
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST(MenuTemplateLoading, ExtendedFormKeepsTypesStatesAndDropDownIdentifiers) {
  Template t;
  // Version 1, then the distance from the end of this field to the first entry. The 4 steps over
  // the help identifier, so entries begin at byte 8.
  t.Word(1).Word(4).Dword(0);
  // In the flags word 0x01 opens a drop-down and 0x80 marks the last entry of a level. View lacks
  // 0x80, so Tools can follow it on the bar once Small has closed the drop-down.
  t.ExEntry(MFT_STRING, 0, 200, 0x01, u"&View");
  t.ExEntry(MFT_RADIOCHECK, MFS_CHECKED | MFS_DEFAULT, 201, 0, u"&Large");
  t.ExEntry(MFT_SEPARATOR, 0, 0, 0, u"");
  t.ExEntry(MFT_STRING, MFS_GRAYED, 202, 0x80, u"&Small");
  t.ExEntry(MFT_STRING | MFT_MENUBARBREAK, 0, 300, 0x80, u"&Tools");
  HMENU bar = LoadMenuIndirectA(t.data());
  ASSERT_NE(bar, nullptr);
  // Unlike the older form, this one gives a drop-down entry an identifier, so View keeps its 200.
  ExpectEntries(bar,
                {{MFT_STRING, 0, 200, true, "&View"}, {MFT_MENUBARBREAK, 0, 300, false, "&Tools"}});
  ExpectEntries(GetSubMenu(bar, 0),
                {{MFT_RADIOCHECK, MFS_CHECKED | MFS_DEFAULT, 201, false, "&Large"},
                 {MFT_SEPARATOR, 0, 0, false, ""},
                 {MFT_STRING, MFS_GRAYED, 202, false, "&Small"}});
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST(MenuTemplateLoading, BadHeadersAndTooDeepNestingAreRefused) {
  Template version;
  // Only the version is wrong here; the entry after it is well formed.
  version.Word(2).Word(0).Word(MF_END).Word(1).Text(u"a");
  Template deep;
  deep.Word(0).Word(0);
  // Each drop-down is the last entry of its level and the innermost one gets a proper entry, so
  // nothing but the depth can be the reason for the refusal.
  for (int i = 0; i < 100; ++i) deep.Word(MF_POPUP | MF_END).Text(u"p");
  deep.Word(MF_END).Word(1).Text(u"a");
  for (const Template* t : {&version, &deep}) {
    SetLastError(0);
    EXPECT_EQ(LoadMenuIndirectA(t->data()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  }
  SetLastError(0);
  EXPECT_EQ(LoadMenuIndirectA(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// A resource's size bounds the read: every cut of a good template fails, without reading past it.
TEST(MenuTemplateLoading, EveryCutOfAMenuResourceIsRefused) {
  Template menu;
  menu.Word(0).Word(0).Word(MF_POPUP | MF_END).Text(u"&File").Word(MF_END).Word(7).Text(u"Go");
  Template ex;
  ex.Word(1).Word(4).Dword(0).ExEntry(0, 0, 5, 0x81, u"V").ExEntry(0, 0, 6, 0x80, u"L");
  // Counts on through both templates, so no two cuts share a name. The first has 28 bytes and
  // takes #1 to #28; the second, with 50 bytes, ends at #78, far below the 1000 used for the whole
  // ones.
  int name = 1;
  for (const Template* t : {&menu, &ex}) {
    const std::vector<BYTE>& whole = t->bytes();
    // Starts with an empty resource and stops one byte short of the whole.
    for (std::size_t length = 0; length < whole.size(); ++length, ++name) {
      // The cut ends a menu of its own: "#n" names it.
      const std::string key = "#" + std::to_string(name);
      ASSERT_TRUE(
          testing::AddResource(RT_MENU, key.c_str(), {whole.begin(), whole.begin() + length}));
      SetLastError(0);
      EXPECT_EQ(LoadMenuA(GetModuleHandleA(nullptr), key.c_str()), nullptr) << length;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << length;
    }
    // The uncut template has to load, which shows that the cuts above failed for their length and
    // not for their content.
    ASSERT_TRUE(testing::AddResource(RT_MENU, MAKEINTRESOURCEA(1000), whole));
    HMENU loaded = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1000));
    EXPECT_NE(loaded, nullptr);
    DestroyMenu(loaded);
    // The second round adds resource 1000 again with other bytes, after this reset.
    testing::ResetLayer();
  }
}

}  // namespace
}  // namespace quenkar::test_support
