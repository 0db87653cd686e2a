// Menus the build embedded from the resource list load back through LoadMenuA as the list
// describes them: the generator's templates and the loader agree.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32.h"

namespace {

// The zero-filled buffer makes a failed lookup read as an empty string, which then fails the
// comparison.
std::string Text(HMENU menu, UINT position) {
  char text[64] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

TEST(EmbeddedMenus, MenuResourceByName) {
  HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), "main");
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(Text(bar, 0), "&File");
  EXPECT_EQ(Text(bar, 1), "&About [x]");
  // The state is masked before comparing, so other flags on the item do not matter here.
  EXPECT_EQ(GetMenuState(bar, 103, MF_BYCOMMAND) & MF_HELP, static_cast<UINT>(MF_HELP));
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(Text(file, 0), "&Open...\tCtrl+O");
  EXPECT_EQ(GetMenuItemID(file, 0), 101u);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  // The ampersand and the semicolon have to come through as part of the text.
  EXPECT_EQ(Text(file, 2), "E&xit; now");
  EXPECT_EQ(GetMenuState(file, 102, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  // Destroying the bar destroys its drop-down with it, so the File menu needs no call of its own.
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST(EmbeddedMenus, ExtendedMenuResourceByNumber) {
  HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(7));
  ASSERT_NE(bar, nullptr);
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  // An extended menu can give a drop-down item an identifier. GetMenuItemID reports such an item
  // as -1, so the 200 has to be read through MENUITEMINFOA.
  info.fMask = MIIM_ID | MIIM_SUBMENU;
  ASSERT_TRUE(GetMenuItemInfoA(bar, 0, TRUE, &info));
  EXPECT_EQ(info.wID, 200u);
  ASSERT_NE(info.hSubMenu, nullptr);
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  // The FALSE makes 201 an identifier rather than a position.
  ASSERT_TRUE(GetMenuItemInfoA(info.hSubMenu, 201, FALSE, &info));
  // MFT_STRING is zero, so a text item with a radio mark reads back as MFT_RADIOCHECK alone.
  EXPECT_EQ(info.fType, static_cast<UINT>(MFT_RADIOCHECK));
  EXPECT_EQ(info.fState, static_cast<UINT>(MFS_CHECKED));
  EXPECT_EQ(Text(GetSubMenu(bar, 0), 2), "Caf\xE9");  // UTF-8 in the list, Windows-1252 here
  EXPECT_TRUE(DestroyMenu(bar));
}

TEST(EmbeddedMenus, MissingMenusFailWithTheResourceError) {
  const HMODULE module = GetModuleHandleA(nullptr);
  // Clearing the error first proves that the code checked below was set by this call.
  SetLastError(0);
  EXPECT_EQ(LoadMenuA(module, "NOSUCH"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // Resource names ignore case and "main" exists, so it is the module handle that makes this fail.
  EXPECT_EQ(LoadMenuA(reinterpret_cast<HINSTANCE>(0x1234), "MAIN"), nullptr);
}

}  // namespace
