/*
 * Checks the calls that enable, check, remove and destroy menu entries against a small tree of
 * nested menus. Most tests call through the bar: an identifier is looked up in the drop-downs
 * below it as well, while a position counts only in the menu passed. The effect is then read back
 * from the menu that holds the entry, along with the previous state or error the call reports.
 * MenuTree builds a new tree for each of its tests, but the calls within one test build on each
 * other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"

namespace quenkar::test_support {
namespace {

// A drop-down entry can be named by its menu handle where an identifier is expected. The cast goes
// through an integer as wide as a pointer before it is narrowed to UINT.
UINT IdOf(HMENU menu) {
  return static_cast<UINT>(reinterpret_cast<UINT_PTR>(menu));
}

// Type and state bits in one value; a plain, enabled, unchecked text entry gives 0. A failed read
// gives all bits set, which none of the expected values equals.
UINT TypeAndState(HMENU menu, UINT position) {
  MENUITEMINFOA info = ItemInfo(MIIM_FTYPE | MIIM_STATE);
  if (!GetMenuItemInfoA(menu, position, TRUE, &info)) return 0xFFFFFFFF;
  return info.fType | info.fState;
}

// bar: File(-> file: Open 11, Recent(-> recent: One 21, Two 22), Exit 12), Edit 2
class MenuTree : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = CreateMenu();
    file = CreatePopupMenu();
    recent = CreatePopupMenu();
    Append(recent, "One", 21);
    Append(recent, "Two", 22);
    Append(file, "Open", 11);
    // Recent has the identifier 13 besides its drop-down and sits at position 1, between Open and
    // Exit.
    Append(file, "Recent", 13, recent);
    Append(file, "Exit", 12);
    Append(bar, "File", 1, file);
    Append(bar, "Edit", 2);
  }
  HMENU bar, file, recent;
};

TEST_F(MenuTree, EnableSetsTheTwoDisabledBitsAndReturnsThePreviousOnes) {
  struct Step {
    UINT item, flags, previous;
  };
  // Each row expects the bits that earlier rows left. Item 2 goes from enabled to greyed, to
  // greyed and disabled, and back to enabled, which is why the fifth row, reaching it by position,
  // expects 0.
  const Step steps[] = {
      {2, MF_GRAYED, MF_ENABLED},
      {2, MF_DISABLED | MF_GRAYED, MF_GRAYED},
      {2, MF_ENABLED | MF_POPUP | MF_CHECKED, MF_DISABLED | MF_GRAYED},  // other bits ignored
      {22, MF_DISABLED, MF_ENABLED},                                     // found two levels down
      {1, MF_BYPOSITION | MF_GRAYED, 0},        // position 1 of the bar: Edit
      {IdOf(recent), MF_GRAYED | MF_POPUP, 0},  // a drop-down item by its handle
  };
  for (const Step& s : steps) {
    EXPECT_EQ(static_cast<UINT>(EnableMenuItem(bar, s.item, s.flags)), s.previous) << s.item;
  }
  // The mask 3 covers MF_GRAYED (1) and MF_DISABLED (2).
  EXPECT_EQ(GetMenuState(bar, 2, MF_BYCOMMAND) & 3, UINT{MF_GRAYED});
  EXPECT_EQ(GetMenuState(recent, 1, MF_BYPOSITION) & 3, UINT{MF_DISABLED});
  // For an entry with a drop-down the state carries the number of its entries from bit 8 up: two
  // entries, MF_POPUP and MF_GRAYED make 0x211.
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP | MF_GRAYED);
  EXPECT_EQ(static_cast<UINT>(EnableMenuItem(bar, 999, MF_GRAYED)), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<UINT>(EnableMenuItem(bar, 2, MF_BYPOSITION)), 0xFFFFFFFFu);
}

TEST_F(MenuTree, ByCommandPrefersAnIdentifierOverADropDownHandle) {
  // An item whose identifier happens to equal a drop-down's handle wins over that drop-down.
  Append(recent, "Clash", IdOf(recent));
  EXPECT_EQ(CheckMenuItem(bar, IdOf(recent), MF_CHECKED), DWORD{MF_UNCHECKED});
  EXPECT_EQ(GetMenuState(recent, 2, MF_BYPOSITION), UINT{MF_CHECKED});
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_CHECKED, 0u);
}

TEST_F(MenuTree, CheckSetsOrClearsOnlyTheCheckMark) {
  MENUITEMINFOA radio = ItemInfo(MIIM_FTYPE);
  // The radio type is set first so that the checks below can show it surviving both the setting
  // and the clearing of the mark.
  radio.fType = MFT_RADIOCHECK;
  SetMenuItemInfoA(bar, 11, FALSE, &radio);
  EXPECT_EQ(CheckMenuItem(bar, 11, MF_CHECKED), DWORD{MF_UNCHECKED});
  EXPECT_EQ(CheckMenuItem(bar, 11, MF_CHECKED | MF_GRAYED), DWORD{MF_CHECKED});
  // Compared as a whole, so a greyed bit taken over from the call above would show up here.
  EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION), UINT{MF_CHECKED | MFT_RADIOCHECK});
  EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_UNCHECKED), DWORD{MF_CHECKED});
  EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION), UINT{MFT_RADIOCHECK});
  EXPECT_EQ(CheckMenuItem(file, 5, MF_BYPOSITION), 0xFFFFFFFFu);
}

TEST_F(MenuTree, RadioItemChecksOneOfTheGroupAndClearsTheOthers) {
  // Exit is checked beforehand to give the group call a mark to clear.
  CheckMenuItem(file, 2, MF_BYPOSITION | MF_CHECKED);
  ASSERT_TRUE(CheckMenuRadioItem(file, 0, 2, 1, MF_BYPOSITION));
  const UINT expected[] = {0, MFT_RADIOCHECK | MFS_CHECKED, 0};
  for (UINT i = 0; i < 3; ++i) EXPECT_EQ(TypeAndState(file, i), expected[i]) << i;
  // Called on the bar, yet the identifiers are found in file. Open and Exit span positions 0 to 2,
  // so Recent between them is cleared too and loses its radio type along with its mark.
  ASSERT_TRUE(CheckMenuRadioItem(bar, 11, 12, 12, MF_BYCOMMAND));
  const UINT after[] = {0, 0, MFT_RADIOCHECK | MFS_CHECKED};
  for (UINT i = 0; i < 3; ++i) EXPECT_EQ(TypeAndState(file, i), after[i]) << i;
}

TEST_F(MenuTree, RadioItemRefusesBadGroupsWithoutChangingAnything) {
  struct Case {
    UINT first, last, check, flags;
  };
  // The rows by position count in bar, which has only positions 0 and 1. The rows by identifier
  // reach into file and recent.
  const Case cases[] = {
      {0, 3, 1, MF_BYPOSITION},    // last beyond the menu
      {2, 0, 1, MF_BYPOSITION},    // first after last
      {0, 1, 2, MF_BYPOSITION},    // check outside the group
      {11, 21, 11, MF_BYCOMMAND},  // items of two menus
      {11, 12, 99, MF_BYCOMMAND},  // check not found
      {12, 11, 11, MF_BYCOMMAND},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(CheckMenuRadioItem(bar, c.first, c.last, c.check, c.flags)) << c.first;
  }
  for (UINT i = 0; i < 3; ++i) EXPECT_EQ(TypeAndState(file, i), 0u) << i;
}

TEST_F(MenuTree, RemoveKeepsTheDropDownDeleteDestroysIt) {
  ASSERT_TRUE(RemoveMenu(bar, 13, MF_BYCOMMAND));  // wID of the Recent item, found in file
  EXPECT_EQ(Ids(file), "11 12");
  EXPECT_TRUE(IsMenu(recent));
  // The menu that was kept can be attached again. It now comes last, at position 2, which is where
  // DeleteMenu looks for it.
  Append(file, "Recent", 13, recent);
  ASSERT_TRUE(DeleteMenu(file, 2, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(recent));
  EXPECT_EQ(Ids(file), "11 12");
  EXPECT_FALSE(RemoveMenu(bar, 7, MF_BYPOSITION));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_MENU_ITEM_NOT_FOUND});
  EXPECT_FALSE(DeleteMenu(bar, 999, MF_BYCOMMAND));
  // File reads as -1 because it opens a drop-down, although it was appended with the identifier 1.
  EXPECT_EQ(Ids(bar), "-1 2");
}

TEST_F(MenuTree, DestroyIsRecursiveAndLaterCallsOnTheHandlesFailHarmlessly) {
  const HMENU shared = CreatePopupMenu();
  Append(recent, "Shared", 30, shared);
  const HMENU other = CreatePopupMenu();
  Append(other, "Shared too", 31, shared);  // a drop-down in two places dies with the first
  ASSERT_TRUE(DestroyMenu(bar));
  for (const HMENU gone : {bar, file, recent, shared}) {
    EXPECT_FALSE(IsMenu(gone));
    // Cleared in every round, so an error left by the previous handle cannot satisfy the check.
    SetLastError(0);
    EXPECT_FALSE(DestroyMenu(gone));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_MENU_HANDLE});
    EXPECT_EQ(GetMenuItemCount(gone), -1);
  }
  EXPECT_TRUE(IsMenu(other));
  EXPECT_EQ(GetSubMenu(other, 0), nullptr);  // the stale drop-down is no drop-down
  // An entry that still counted as a drop-down would give -1 here; 31 shows that it has become a
  // plain one.
  EXPECT_EQ(GetMenuItemID(other, 0), 31u);
  // New menus never take the old values.
  for (int i = 0; i < 10; ++i) {
    const HMENU fresh = CreatePopupMenu();
    EXPECT_NE(fresh, bar);
    EXPECT_NE(fresh, file);
  }
}

// With 100000 levels, one nested call per level would be likely to exhaust the stack.
TEST(Menus, DestroyingAVeryDeepChainNeitherRecursesNorLeaks) {
  const HMENU root = CreatePopupMenu();
  HMENU last = root;
  for (int i = 0; i < 100000; ++i) {
    const HMENU next = CreatePopupMenu();
    ASSERT_TRUE(Append(last, "deeper", 1, next));
    last = next;
  }
  EXPECT_EQ(GetMenuState(root, 999, MF_BYCOMMAND), 0xFFFFFFFFu);  // walks the whole chain
  ASSERT_TRUE(DestroyMenu(root));
  // The deepest menu is asked about, since its end shows that the destruction went all the way
  // down.
  EXPECT_FALSE(IsMenu(last));
}

TEST_F(MenuTree, ChangingCallsAreTracedAndQueriesAreNot) {
  testing::StartJournal();
  CheckMenuItem(bar, 11, MF_CHECKED);
  GetMenuState(bar, 11, MF_BYCOMMAND);
  EnableMenuItem(bar, 2, MF_GRAYED);
  DeleteMenu(bar, 1, MF_BYPOSITION);
  testing::StopJournal();
  std::vector<std::string> calls;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == layer::JournalEntry::Kind::Call) {
      // Only the name before the bracket is kept, so the list does not depend on how arguments are
      // written.
      calls.push_back(entry.call.substr(0, entry.call.find('(')));
    }
  }
  const std::vector<std::string> expected = {"CheckMenuItem", "EnableMenuItem", "DeleteMenu"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace quenkar::test_support
