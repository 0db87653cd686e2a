// The menu calls with no memory to be had.
#include <cstring>

#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Runs the menu calls starved, against a window whose bar holds one drop-down with two items.
// SetUp builds that tree afresh for each test and asserts every step, so the tables start from a
// known state: "&Open" (10) first, then "&Save" (11), the default. The first test edits and
// queries the items, and the second covers whole menus, templates and the menu of a window. Where
// an entry has a check, it compares the menus with the state from before the call if the call
// failed, and with the changed state if it succeeded.
class StarvedMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    window = PlainWindow();
    bar = CreateMenu();
    popup = CreatePopupMenu();
    ASSERT_TRUE(window && bar && popup);
    ASSERT_TRUE(AppendMenuA(popup, MF_STRING, 10, "&Open"));
    ASSERT_TRUE(AppendMenuA(popup, MF_STRING, 11, "&Save"));
    // With MF_POPUP the identifier argument carries the submenu's handle. The bar now owns popup,
    // and destroying the bar destroys popup too.
    ASSERT_TRUE(AppendMenuA(bar, MF_POPUP, UINT_PTR(popup), "&File"));
    // A menu attached to a window is destroyed along with that window, so the fixture has no
    // teardown for it.
    ASSERT_TRUE(SetMenu(window, bar));
    // FALSE means that 11 is an identifier and not a position.
    ASSERT_TRUE(SetMenuDefaultItem(popup, 11, FALSE));
  }

  // Compares the number of items and the identifier of the first one, so both a half-added item
  // and a misplaced one at the front would show.
  bool Holds(HMENU menu, int count, UINT firstId) {
    return GetMenuItemCount(menu) == count && GetMenuItemID(menu, 0) == firstId;
  }

  HWND window = nullptr;
  HMENU bar = nullptr;
  HMENU popup = nullptr;
};

TEST_F(StarvedMenus, ItemsAndTheirText) {
  MENUITEMINFOA added{};
  added.cbSize = sizeof(added);
  added.fMask = MIIM_ID | MIIM_STRING;
  added.wID = 20;
  // The field is a non-const pointer because the same structure also serves for reading text back.
  // When an item is inserted or changed, the text is only read, so casting away const is harmless.
  added.dwTypeData = const_cast<char*>("&Added item");
  MENUITEMINFOA renamed = added;
  // Leaves out MIIM_ID, so the wID of 20 copied from added is ignored. The item keeps identifier
  // 10, by which the later entries look it up.
  renamed.fMask = MIIM_STRING;
  renamed.dwTypeData = const_cast<char*>("&A much longer name");
  char text[64];
  MENUITEMINFOA read{};
  read.cbSize = sizeof(read);
  // Asks for text, identifier and state in one call; the text goes into the buffer set below,
  // limited by cch.
  read.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
  read.dwTypeData = text;
  read.cch = sizeof(text);
  // Builds a check for an entry that adds one item. count(2) expects 2 items after a failure and 3
  // after a success, with item 10 first either way. The inner lambda copies expected because the
  // parameter is gone by the time the check runs.
  const auto count = [&](int expected) {
    return
        [&, expected](bool failed) { return Holds(popup, failed ? expected : expected + 1, 10); };
  };
  // Items 10 and 11 are looked up by identifier all through the table, so the entries that remove
  // them stand at the end. Failure values differ by call: EnableMenuItem, CheckMenuItem and
  // GetMenuState return -1 for a missing item, since 0 is a valid earlier state.
  ExpectEachSurvivesStarvation({
      {"AppendMenuA", [&] { return !AppendMenuA(popup, MF_STRING, 12, "&Close"); }, count(2)},
      {"InsertMenuA",
       [&] { return !InsertMenuA(popup, 1, MF_BYPOSITION | MF_STRING, 13, "&Print"); }},
      {"InsertMenuItemA", [&] { return !InsertMenuItemA(popup, 1, TRUE, &added); }},
      {"SetMenuItemInfoA", [&] { return !SetMenuItemInfoA(popup, 10, FALSE, &renamed); },
       [&](bool failed) {
         // Reads the item back by identifier, so the check sees what the menu stores and not what
         // the call reported.
         GetMenuStringA(popup, 10, text, sizeof(text), MF_BYCOMMAND);
         // A failed rename must leave the old text whole. An empty or shortened text would fail
         // here as surely as a wrong one.
         return std::strcmp(text, failed ? "&Open" : "&A much longer name") == 0;
       }},
      {"ModifyMenuA",
       [&] { return !ModifyMenuA(popup, 11, MF_BYCOMMAND | MF_STRING, 11, "&Save as ever"); }},
      {"GetMenuItemInfoA", [&] { return !GetMenuItemInfoA(popup, 10, FALSE, &read); }},
      {"GetMenuStringA",
       [&] { return GetMenuStringA(popup, 10, text, sizeof(text), MF_BYCOMMAND) == 0; }},
      {"SetMenuDefaultItem", [&] { return !SetMenuDefaultItem(popup, 10, FALSE); }},
      {"GetMenuDefaultItem", [&] { return GetMenuDefaultItem(popup, FALSE, 0) == UINT(-1); }},
      {"EnableMenuItem", [&] { return EnableMenuItem(popup, 10, MF_BYCOMMAND | MF_GRAYED) == -1; }},
      {"CheckMenuItem",
       [&] { return CheckMenuItem(popup, 10, MF_BYCOMMAND | MF_CHECKED) == DWORD(-1); }},
      {"CheckMenuRadioItem", [&] { return !CheckMenuRadioItem(popup, 10, 11, 11, MF_BYCOMMAND); }},
      {"GetMenuState", [&] { return GetMenuState(popup, 10, MF_BYCOMMAND) == UINT(-1); }},
      {"GetMenuItemCount", [&] { return GetMenuItemCount(popup) == -1; }},
      {"GetMenuItemID", [&] { return GetMenuItemID(popup, 0) == UINT(-1); }},
      {"GetSubMenu", [&] { return GetSubMenu(bar, 0) == nullptr; }},
      {"IsMenu", [&] { return !IsMenu(popup); }},
      {"RemoveMenu", [&] { return !RemoveMenu(popup, 11, MF_BYCOMMAND); }},
      {"DeleteMenu", [&] { return !DeleteMenu(popup, 10, MF_BYCOMMAND); }},
  });
}

// A bar with a drop-down holding one entry: "&File" > "&Go" (7), in the MENU template form.
constexpr WORD kTemplate[] = {
    0, 0, MF_POPUP | MF_END, '&', 'F', 'i', 'l', 'e', 0, MF_END, 7, '&', 'G', 'o', 0};

TEST_F(StarvedMenus, MenusOfTheirOwnAndOnWindows) {
  HMENU made = nullptr;
  // One item, "&Go": the template header, then the item's flags, identifier and text.
  const WORD menuTemplate[] = {0, 0, MF_END, 1, '&', 'G', 'o', 0};
  // Belongs to no window or bar, so DestroyMenu can take it without harming the fixture.
  // Afterwards IsMenu must be true exactly when the call failed.
  const HMENU spare = CreatePopupMenu();
  // Takes the place of bar on the window. SetMenu does not destroy the menu it replaces, so bar
  // and its popup remain usable for the TrackPopupMenuEx entry.
  const HMENU spareBar = CreateMenu();
  AppendMenuA(spareBar, MF_STRING, 30, "&Help");
  // With TPM_RETURNCMD, TrackPopupMenuEx returns the identifier of the chosen item, so its zero
  // also covers a menu closed without a choice.
  ExpectEachSurvivesStarvation({
      {"CreateMenu", [&] { return (made = CreateMenu()) == nullptr; }},
      {"CreatePopupMenu", [&] { return CreatePopupMenu() == nullptr; }},
      {"LoadMenuA", [] { return LoadMenuA(GetModuleHandleA(nullptr), "MAIN") == nullptr; }},
      {"LoadMenuIndirectA", [&] { return LoadMenuIndirectA(menuTemplate) == nullptr; }},
      {"GetMenu", [&] { return GetMenu(window) == nullptr; }},
      {"DrawMenuBar", [&] { return !DrawMenuBar(window); }},
      {"SetMenu", [&] { return !SetMenu(window, spareBar); },
       [&](bool failed) { return GetMenu(window) == (failed ? bar : spareBar); }},
      {"GetSystemMenu", [&] { return GetSystemMenu(window, FALSE) == nullptr; }},
      {"TrackPopupMenuEx",
       [&] { return !TrackPopupMenuEx(popup, TPM_RETURNCMD, 20, 20, window, nullptr); }},
      {"EndMenu", [&] { return !EndMenu(); }},
      {"DestroyMenu", [&] { return !DestroyMenu(spare); },
       [&](bool failed) { return IsMenu(spare) == failed; }},
      {"LoadMenuIndirectA", [&] { return (made = LoadMenuIndirectA(kTemplate)) == nullptr; }},
  });
}

}  // namespace
}  // namespace quenkar::test_support
