/*
 * Builds menus through the Win32 calls and reads them back to pin down how items are inserted,
 * changed, queried and linked to drop-downs. The tests set items through MENUITEMINFOA or the MF_
 * flags and check them through the identifier list, the text and the state. In MENUITEMINFOA the
 * mask decides which members a call uses, so many cases turn on what an unnamed member keeps.
 * Steps inside a test build on the menu left by earlier steps, so their order matters, while each
 * test creates menus of its own.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"

namespace quenkar::test_support {
namespace {

TEST(Menus, CreateGivesDistinctEmptyLiveMenus) {
  const HMENU bar = CreateMenu();
  const HMENU popup = CreatePopupMenu();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(bar, popup);
  EXPECT_TRUE(IsMenu(bar));
  EXPECT_TRUE(IsMenu(popup));
  EXPECT_EQ(GetMenuItemCount(bar), 0);
  // A handle below 0x80000000 keeps its value when cut to 32 bits and sign-extended again.
  EXPECT_LT(reinterpret_cast<std::uintptr_t>(bar), 0x80000000u);
}

TEST(Menus, InsertByPositionPlacesBeforeAndAppendsBeyondTheEnd) {
  const HMENU menu = CreatePopupMenu();
  struct Step {
    UINT position;
    UINT id;
    const char* ids;
  };
  // Each step works on the result of the one before. Position 1 in "20 10" puts 30 between them;
  // position 3 equals the count and 99 lies past it, and both append, as does -1.
  const Step steps[] = {
      {static_cast<UINT>(-1), 10, "10"},
      {0, 20, "20 10"},
      {1, 30, "20 30 10"},
      {3, 40, "20 30 10 40"},
      {99, 50, "20 30 10 40 50"},
  };
  for (const Step& s : steps) {
    MENUITEMINFOA info = ItemInfo(MIIM_ID);
    info.wID = s.id;
    ASSERT_TRUE(InsertMenuItemA(menu, s.position, TRUE, &info));
    EXPECT_EQ(Ids(menu), s.ids);
  }
}

TEST(Menus, InsertByCommandGoesBeforeTheItemInTheMenuWhereItWasFound) {
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  Append(file, "Open", 101);
  Append(file, "Exit", 102);
  Append(bar, "File", 100, file);
  MENUITEMINFOA info = ItemInfo(MIIM_ID);
  info.wID = 103;
  // The search for command 102 starts at the bar but goes down into its drop-downs, so the new
  // item lands in the File menu and not in the bar.
  ASSERT_TRUE(InsertMenuItemA(bar, 102, FALSE, &info));
  EXPECT_EQ(Ids(file), "101 103 102");
  info.wID = 104;
  ASSERT_TRUE(InsertMenuItemA(bar, 999, FALSE, &info));  // not found: appended to the menu given
  // The drop-down item shows as -1 because GetMenuItemID does not report its identifier of 100.
  EXPECT_EQ(Ids(bar), "-1 104");
}

TEST(Menus, NewItemsStartEmptyAndUnnamedMembersKeepTheirValue) {
  const HMENU menu = CreatePopupMenu();
  // An empty mask is valid and adds an item with no text, identifier or state.
  MENUITEMINFOA blank = ItemInfo(0);
  ASSERT_TRUE(InsertMenuItemA(menu, 0, TRUE, &blank));
  char buffer[8] = "xxxxxxx";
  MENUITEMINFOA read =
      ItemInfo(MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING);
  // The 77s and the x's in the buffer make sure that the zeros and the empty text below were
  // written by the call.
  read.fType = read.fState = read.wID = 77;
  read.dwItemData = 77;
  read.dwTypeData = buffer;
  read.cch = sizeof buffer;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &read));
  EXPECT_EQ(read.fType, UINT{MFT_STRING});
  EXPECT_EQ(read.fState, 0u);
  EXPECT_EQ(read.wID, 0u);
  EXPECT_EQ(read.hSubMenu, nullptr);
  EXPECT_EQ(read.dwItemData, 0u);
  EXPECT_STREQ(buffer, "");

  MENUITEMINFOA set = ItemInfo(MIIM_ID | MIIM_DATA | MIIM_STRING);
  set.wID = 5;
  // The value needs more than 32 bits, so a data member cut to a UINT would show.
  set.dwItemData = static_cast<ULONG_PTR>(0x123456789ABCull);  // pointer-sized
  set.dwTypeData = const_cast<char*>("&Open");
  ASSERT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, &set));
  // The item is now found by its new identifier, and just the state is named. The identifier, data
  // and text set a moment ago must survive this call.
  MENUITEMINFOA state = ItemInfo(MIIM_STATE);
  state.fState = MFS_CHECKED | MFS_DEFAULT;
  ASSERT_TRUE(SetMenuItemInfoA(menu, 5, FALSE, &state));
  // Reading text stores its length in cch, which the first read left at 0, so the size has to be
  // given again before the structure is reused.
  read.dwTypeData = buffer;
  read.cch = sizeof buffer;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 5, FALSE, &read));
  EXPECT_EQ(read.wID, 5u);
  EXPECT_EQ(read.dwItemData, static_cast<ULONG_PTR>(0x123456789ABCull));
  EXPECT_EQ(read.fState, UINT{MFS_CHECKED | MFS_DEFAULT});
  EXPECT_STREQ(buffer, "&Open");
}

TEST(Menus, TextIsCopiedOnSetAndReadBackWithinTheBuffer) {
  const HMENU menu = CreatePopupMenu();
  char source[] = "Properties";
  Append(menu, source, 1);
  source[0] = 'X';  // the menu keeps its own copy
  struct Case {
    bool nullBuffer;
    UINT cch;
    const char* text;
    UINT cchAfter;
  };
  // The text has 10 characters. A size of 10 leaves room for nine and the terminator, so cch comes
  // back as 9, and a size of 1 holds the terminator alone. Without a buffer the full length is
  // reported, whatever size was given.
  const Case cases[] = {
      {true, 0, "", 10},
      {true, 3, "", 10},  // the length only
      {false, 64, "Properties", 10},
      {false, 11, "Properties", 10},
      {false, 10, "Propertie", 9},
      {false, 1, "", 0},
  };
  for (const Case& c : cases) {
    char buffer[16];
    // The filler shows how far the call wrote, and the terminator in the last byte keeps the
    // string comparison inside the buffer.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    buffer[15] = '\0';
    MENUITEMINFOA info = ItemInfo(MIIM_STRING);
    info.dwTypeData = c.nullBuffer ? nullptr : buffer;
    info.cch = c.cch;
    ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &info));
    EXPECT_EQ(info.cch, c.cchAfter) << c.cch;
    if (!c.nullBuffer) {
      EXPECT_STREQ(buffer, c.text) << c.cch;
      // The check applies where cch is an index inside the 16 bytes. With a size of 11 the call
      // fills bytes 0 to 10, and byte 11 must still be '#'.
      if (c.cch < 16) {
        EXPECT_EQ(buffer[c.cch], '#') << "wrote past cch " << c.cch;
      }
    }
  }
}

TEST(Menus, TypeMaskSetsTypeAndTextTogetherAndSeparatorsDropText) {
  const HMENU menu = CreatePopupMenu();
  Append(menu, "Cut", 1);
  // MIIM_TYPE covers the type and the text together, so turning the item into a separator also
  // takes its text away.
  MENUITEMINFOA info = ItemInfo(MIIM_TYPE);
  info.fType = MFT_SEPARATOR;
  ASSERT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_EQ(Text(menu, 0), "");
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), UINT{MF_SEPARATOR});
  info.fType = MFT_STRING | MFT_RADIOCHECK;
  info.dwTypeData = const_cast<char*>("Paste");
  ASSERT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_EQ(Text(menu, 0), "Paste");
  MENUITEMINFOA read = ItemInfo(MIIM_FTYPE);
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &read));
  // MFT_STRING is zero and leaves no bit to read back.
  EXPECT_EQ(read.fType, UINT{MFT_RADIOCHECK});
}

TEST(Menus, QueriesByPositionForStringSeparatorAndDropDownItems) {
  const HMENU menu = CreatePopupMenu();
  const HMENU sub = CreatePopupMenu();
  Append(sub, "a", 1);
  Append(sub, "b", 2);
  Append(sub, "c", 3);
  Append(menu, "Open", 7);
  AppendSeparator(menu);
  Append(menu, "More", 8, sub);
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  EXPECT_EQ(GetMenuItemID(menu, 0), 7u);
  // AppendSeparator sets no identifier, so the separator keeps the zero of a new item.
  EXPECT_EQ(GetMenuItemID(menu, 1), 0u);
  EXPECT_EQ(GetMenuItemID(menu, 2), 0xFFFFFFFFu);  // a drop-down item
  EXPECT_EQ(GetSubMenu(menu, 2), sub);
  EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
  // For a drop-down item the state has the number of entries in its second byte: three entries
  // with MF_POPUP, 0x10, give 0x310.
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION), (3u << 8) | MF_POPUP);
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), UINT{MF_SEPARATOR});
  // The positions cover below the start, exactly the count, and far beyond it.
  for (const int position : {-1, 3, 1000}) {
    EXPECT_EQ(GetMenuItemID(menu, position), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(menu, position), nullptr);
  }
}

TEST(Menus, SubMenusMayNotFormALoop) {
  const HMENU top = CreatePopupMenu();
  const HMENU middle = CreatePopupMenu();
  const HMENU bottom = CreatePopupMenu();
  ASSERT_TRUE(Append(top, "m", 1, middle));
  ASSERT_TRUE(Append(middle, "b", 2, bottom));
  // The menus form the chain top, middle, bottom. The pairs, menu first and drop-down second, try
  // a menu inside itself, a loop through one link and a loop through two.
  const HMENU refused[][2] = {{top, top}, {middle, top}, {bottom, top}, {bottom, middle}};
  for (const auto& pair : refused) {
    SetLastError(0);
    EXPECT_FALSE(Append(pair[0], "loop", 9, pair[1]));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_MENU_HANDLE});
  }
  MENUITEMINFOA info = ItemInfo(MIIM_SUBMENU);
  info.hSubMenu = top;
  EXPECT_FALSE(SetMenuItemInfoA(bottom, 0, TRUE, &info));  // bottom has no item; but also a loop
  // Now that the item exists, the loop is the one reason left for the call to fail, and the item
  // must stay without a drop-down.
  Append(bottom, "leaf", 3);
  EXPECT_FALSE(SetMenuItemInfoA(bottom, 0, TRUE, &info));
  EXPECT_EQ(GetSubMenu(bottom, 0), nullptr);
  EXPECT_EQ(GetMenuItemCount(bottom), 1);
  // The same drop-down in two places is no loop.
  EXPECT_TRUE(Append(top, "again", 4, bottom));
}

TEST(Menus, SettingTheSameDropDownAgainKeepsIt) {
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  Append(bar, "File", 1, file);
  MENUITEMINFOA info = ItemInfo(MIIM_STRING | MIIM_SUBMENU | MIIM_ID);
  info.dwTypeData = const_cast<char*>("&File");
  info.hSubMenu = file;
  info.wID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(file));
  // Naming the drop-down the item already opens, along with a new text and identifier, must leave
  // the two linked.
  ASSERT_TRUE(SetMenuItemInfoA(bar, 0, TRUE, &info));
  EXPECT_EQ(GetSubMenu(bar, 0), file);
  // Narrowing the mask makes the next call change the drop-down alone, although the structure
  // still holds the text and identifier.
  info.fMask = MIIM_SUBMENU;
  info.hSubMenu = nullptr;
  ASSERT_TRUE(SetMenuItemInfoA(bar, 0, TRUE, &info));  // NULL detaches without destroying
  EXPECT_EQ(GetSubMenu(bar, 0), nullptr);
  EXPECT_TRUE(IsMenu(file));
}

// The old MIIM_TYPE form on a bitmap item hands back the bitmap in dwTypeData and copies no text
// through it, however the bitmap was given.
TEST(Menus, TypeOfABitmapItemIsTheBitmapNotText) {
  const HMENU menu = CreatePopupMenu();
  // The value stands for no real bitmap; the test merely compares it.
  const auto bitmap = reinterpret_cast<HBITMAP>(std::uintptr_t{0x1234});
  // In the older form the bitmap handle travels in dwTypeData, with MFT_BITMAP saying that it is
  // not text.
  MENUITEMINFOA asType = ItemInfo(MIIM_TYPE | MIIM_ID);
  asType.fType = MFT_BITMAP;
  asType.dwTypeData = reinterpret_cast<LPSTR>(bitmap);
  asType.wID = 1;
  ASSERT_TRUE(InsertMenuItemA(menu, 0, TRUE, &asType));
  // The newer form has its own member and flag and sets no type, yet the item must read back as
  // MFT_BITMAP as well.
  MENUITEMINFOA asBitmap = ItemInfo(MIIM_BITMAP | MIIM_ID);
  asBitmap.hbmpItem = bitmap;
  asBitmap.wID = 2;
  ASSERT_TRUE(InsertMenuItemA(menu, 1, TRUE, &asBitmap));
  ASSERT_TRUE(Append(menu, "Text", 3));
  struct Case {
    UINT position;
    UINT type;
    bool bitmapHandle;
  };
  for (const Case& c :
       {Case{0, MFT_BITMAP, true}, Case{1, MFT_BITMAP, true}, Case{2, MFT_STRING, false}}) {
    // A text copied through dwTypeData would overwrite this. For a bitmap item the call replaces
    // the pointer in the structure and leaves the buffer as it was.
    char text[16] = "unchanged";
    MENUITEMINFOA info = ItemInfo(MIIM_TYPE);
    info.dwTypeData = text;
    info.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(menu, c.position, TRUE, &info));
    EXPECT_EQ(info.fType, c.type) << c.position;
    if (c.bitmapHandle) {
      EXPECT_EQ(info.dwTypeData, reinterpret_cast<LPSTR>(bitmap)) << c.position;
      EXPECT_STREQ(text, "unchanged") << c.position;
    } else {
      EXPECT_STREQ(text, "Text");
    }
  }
  DestroyMenu(menu);
}

// The MF_ flag calls build the same entries MENUITEMINFOA does.
TEST(Menus, FlagCallsAppendInsertModifyAndName) {
  const HMENU menu = CreatePopupMenu();
  const HMENU sub = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 1, "&One"));
  ASSERT_TRUE(AppendMenuA(menu, MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(AppendMenuA(menu, MF_STRING | MF_GRAYED | MF_CHECKED, 3, "Three"));
  ASSERT_TRUE(
      InsertMenuA(menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Sub"));
  ASSERT_TRUE(InsertMenuA(menu, 3, MF_BYCOMMAND, 2, "Two"));  // before the entry of command 3
  // With MF_POPUP the identifier argument has to be a menu handle; 12345 is none, so nothing is
  // added.
  EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, 12345, "Bad"));
  // The appends gave 1, 0 and 3, the drop-down went in at position 0, and 2 was placed before 3.
  EXPECT_EQ(Ids(menu), "-1 1 0 2 3");
  EXPECT_EQ(GetSubMenu(menu, 0), sub);
  EXPECT_EQ(GetMenuState(menu, 3, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED | MF_CHECKED));
  char text[8] = {};
  EXPECT_EQ(GetMenuStringA(menu, 1, text, sizeof text, MF_BYCOMMAND), 4);
  EXPECT_STREQ(text, "&One");
  // Without a buffer the call returns the length of the text, here 4 for "&Sub".
  EXPECT_EQ(GetMenuStringA(menu, 0, nullptr, 0, MF_BYPOSITION), 4);
  // Position 3 is the item "Two", and three bytes hold two of its characters and the terminator.
  EXPECT_EQ(GetMenuStringA(menu, 3, text, 3, MF_BYPOSITION), 2);  // cut to the buffer
  EXPECT_STREQ(text, "Tw");
  // An entry that no longer opens its drop-down destroys it.
  ASSERT_TRUE(ModifyMenuA(menu, 0, MF_BYPOSITION | MF_STRING, 7, "Seven"));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_EQ(Ids(menu), "7 1 0 2 3");
  EXPECT_EQ(Text(menu, 0), "Seven");
  // A menu has one default item at most. The first call marks identifier 2, the second the item at
  // position 1, whose identifier is 1, so item 2 has to lose the mark.
  ASSERT_TRUE(SetMenuDefaultItem(menu, 2, FALSE));
  ASSERT_TRUE(SetMenuDefaultItem(menu, 1, TRUE));
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 1u);
  EXPECT_FALSE(GetMenuState(menu, 2, MF_BYCOMMAND) & MF_DEFAULT);
  // Passing -1 clears the default, and the query then answers -1 for none.
  ASSERT_TRUE(SetMenuDefaultItem(menu, static_cast<UINT>(-1), FALSE));
  EXPECT_EQ(GetMenuDefaultItem(menu, TRUE, 0), static_cast<UINT>(-1));
  DestroyMenu(menu);
}

}  // namespace
}  // namespace quenkar::test_support
