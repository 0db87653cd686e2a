// Menu items as a tree kept in step with their drop-downs, read back through GetMenuItemInfoA.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "menus/main_menu.h"
#include "menus/menu_item.h"
#include "menus/popup_menu.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"

namespace quenkar {
namespace {

using MenuItemTest = ToolkitTest;

// One entry as "text" plus marks: #id, x checked, o radio, g greyed, > opens a drop-down; a
// separator is "-".
std::string Describe(HMENU menu, int position) {
  char text[64] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof(text);
  // The position lookup (TRUE) is needed because separators and drop-down titles have no usable
  // identifier. A failed read becomes "?", so it shows up as a mismatch in the compared list
  // instead of as an empty caption.
  if (!::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return "?";
  // Returns before the text, identifier and state are looked at, so a separator compares equal
  // whatever command its item carries.
  if (info.fType & MFT_SEPARATOR) return "-";
  std::string entry = text;
  // An entry with a drop-down prints no identifier, because the identifier of such an entry is not
  // the item's CommandId.
  if (info.hSubMenu) {
    entry += ">";
  } else {
    entry += "#" + std::to_string(info.wID);
  }
  // Both marks come from the same checked state; MFT_RADIOCHECK merely picks between them. An
  // unchecked entry with the radio type therefore prints no mark.
  if (info.fState & MFS_CHECKED) entry += (info.fType & MFT_RADIOCHECK) ? " o" : " x";
  if (info.fState & MFS_DISABLED) entry += " g";
  return entry;
}

std::vector<std::string> Entries(HMENU menu) {
  std::vector<std::string> entries;
  // GetMenuItemCount returns -1 for an invalid handle, so the loop does not run and a missing menu
  // reads as an empty list.
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) entries.push_back(Describe(menu, i));
  return entries;
}

// A root with A, B and C already added, and X left outside for the cases to insert. The tree links
// its items by address, so the struct is built in place for each case and passed by reference.
struct Tree {
  TMenuItem root;
  TMenuItem a, b, c, x;
  Tree() {
    root.Caption = "Edit";
    a.Caption = "A";
    a.CommandId = 1;
    b.Caption = "B";
    b.CommandId = 2;
    c.Caption = "C";
    c.CommandId = 3;
    x.Caption = "X";
    x.CommandId = 9;
    Add(root, a);
    Add(root, b);
    Add(root, c);
  }
  // Read from the items and not from the Win32 menu, which lets a case show the two disagreeing:
  // after A is removed the drop-down still has three entries while the indexes are {0, 1}.
  std::vector<std::int32_t> Indexes() const {
    std::vector<std::int32_t> indexes;
    for (const TMenuItem* item : root.Items) indexes.push_back(item->Index);
    return indexes;
  }
};

TEST_F(MenuItemTest, OperationsReadBackFromTheDropDown) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    // What the Win32 drop-down of root shows after the change.
    std::vector<std::string> entries;
    // What the remaining items of root hold as Index, in list order.
    std::vector<std::int32_t> indexes;
  };
  // Insert takes an existing position, so with three items 0 is accepted while 3 and -1 change
  // nothing. SetVisible edits the drop-down and leaves the list alone: hiding B drops its entry
  // but keeps indexes 0, 1, 2, and showing B while it is already shown puts in a second "B#2".
  const Case cases[] = {
      {"as built", [](Tree&) {}, {"A#1", "B#2", "C#3"}, {0, 1, 2}},
      {"insert first",
       [](Tree& t) { Insert(t.root, 0, t.x); },
       {"X#9", "A#1", "B#2", "C#3"},
       {0, 1, 2, 3}},
      {"insert at count",
       [](Tree& t) { Insert(t.root, 3, t.x); },
       {"A#1", "B#2", "C#3"},
       {0, 1, 2}},
      {"insert at -1", [](Tree& t) { Insert(t.root, -1, t.x); }, {"A#1", "B#2", "C#3"}, {0, 1, 2}},
      {"add twice", [](Tree& t) { Add(t.root, t.a); }, {"A#1", "B#2", "C#3"}, {0, 1, 2}},
      {"remove keeps the entry",
       [](Tree& t) { Remove(t.root, t.a); },
       {"A#1", "B#2", "C#3"},
       {0, 1}},
      {"hide", [](Tree& t) { SetVisible(t.b, 0); }, {"A#1", "C#3"}, {0, 1, 2}},
      {"show a shown entry",
       [](Tree& t) { SetVisible(t.b, 1); },
       {"A#1", "B#2", "B#2", "C#3"},
       {0, 1, 2}},
      {"caption", [](Tree& t) { SetCaption(t.b, "Bee"); }, {"A#1", "Bee#2", "C#3"}, {0, 1, 2}},
      {"caption -", [](Tree& t) { SetCaption(t.b, "-"); }, {"A#1", "-", "C#3"}, {0, 1, 2}},
      {"grey", [](Tree& t) { SetEnabled(t.c, 0); }, {"A#1", "B#2", "C#3 g"}, {0, 1, 2}},
      {"grey and back",
       [](Tree& t) { SetEnabled(t.c, 0), SetEnabled(t.c, 1); },
       {"A#1", "B#2", "C#3"},
       {0, 1, 2}},
      {"check", [](Tree& t) { SetCheckMark(t.a, 1); }, {"A#1 x", "B#2", "C#3"}, {0, 1, 2}},
      {"check 7 counts as 1",
       [](Tree& t) { SetCheckMark(t.a, 7); },
       {"A#1 x", "B#2", "C#3"},
       {0, 1, 2}},
      {"radio", [](Tree& t) { SetRadioCheck(t.b, 1); }, {"A#1", "B#2 o", "C#3"}, {0, 1, 2}},
      {"radio 0 still marks",
       [](Tree& t) { SetRadioCheck(t.a, 1), SetRadioCheck(t.c, 0); },
       {"A#1", "B#2", "C#3 o"},
       {0, 1, 2}},
      {"first sub-item opens a drop-down",
       [](Tree& t) { Add(t.b, t.x); },
       {"A#1", "B>", "C#3"},
       {0, 1, 2}},
      {"grey a drop-down title",
       [](Tree& t) { Add(t.b, t.x), SetEnabled(t.b, 0); },
       {"A#1", "B> g", "C#3"},
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    // A fresh tree for each case, since the changes are not undone.
    Tree tree;
    c.change(tree);
    EXPECT_EQ(Entries(tree.root.SubMenu), c.entries) << c.name;
    EXPECT_EQ(tree.Indexes(), c.indexes) << c.name;
  }
}

TEST_F(MenuItemTest, NewItemAndReadOnlyCount) {
  TMenuItem item;
  EXPECT_EQ(Enabled(item), 1);
  EXPECT_EQ(CheckMark(item), 0);
  EXPECT_EQ(Visible(item), 0);
  EXPECT_EQ(Count(item), 0);
  EXPECT_EQ(item.CommandId, 0);
  // The count follows the list of sub-items, so writing it has no effect.
  SetCount(item, 5);
  EXPECT_EQ(Count(item), 0);
  // Flags read back as 0 or 1: the -1 written here comes back as 1.
  SetEnabled(item, -1);
  EXPECT_EQ(Enabled(item), 1);
  EXPECT_EQ(Items(item, 0), nullptr);
}

TEST_F(MenuItemTest, TopLevelEntriesOfBarAndContextMenu) {
  TPopupMenu context;
  TMenuItem top;
  TMenuItem child;
  top.Caption = "Top";
  top.CommandId = 4;
  Add(context, top);
  EXPECT_EQ(Entries(context.Handle), std::vector<std::string>{"Top#4"});
  SetCheckMark(top, 1);  // a top-level mark waits for the next write
  EXPECT_EQ(Entries(context.Handle), std::vector<std::string>{"Top#4"});
  // Writing even an unchanged caption rewrites the whole entry, and this carries the waiting check
  // mark into the menu.
  SetCaption(top, "Top");
  EXPECT_EQ(Entries(context.Handle), std::vector<std::string>{"Top#4 x"});
  Add(top, child);  // the context entry now opens a drop-down
  EXPECT_EQ(Entries(context.Handle), std::vector<std::string>{"Top> x"});
  // Unlike the check mark above, greying a top-level entry reaches the menu at once.
  SetEnabled(top, 0);
  EXPECT_EQ(Entries(context.Handle), std::vector<std::string>{"Top> x g"});

  TMainMenu bar;
  TMenuItem file;
  file.Caption = "&File";
  Add(bar, file);
  SetVisible(file, 0);
  EXPECT_TRUE(Entries(bar.Handle).empty());
  SetVisible(file, 1);
  // An entry on the bar opens a drop-down even though the item has no sub-items; the same item in
  // a context menu would show its command instead.
  EXPECT_EQ(Entries(bar.Handle), std::vector<std::string>{"&File>"});
}

TEST_F(MenuItemTest, FindItemEndsOnCyclesAndSkipsNone) {
  TMenuItem root, a, b, c;
  a.CommandId = 5;
  c.CommandId = 7;
  // b shares identifier 7 with c, which lies deeper but under the earlier sibling a. Finding c
  // shows that the search finishes a's branch before it moves on to b.
  b.CommandId = 7;
  Add(root, a);
  Add(a, c);
  Add(root, b);
  EXPECT_EQ(FindItem(root, 7), &c);
  // root itself still has CommandId 0, yet it is not returned as a match for its own search.
  EXPECT_EQ(FindItem(root, 0), nullptr);
  // Adding an ancestor below its descendant, or an item below itself, is refused.
  Add(c, root);
  Add(a, a);
  EXPECT_EQ(Count(c), 0);
  EXPECT_EQ(Count(a), 1);
  // A cycle and a none reference stored through Items: the search still ends.
  SetItems(a, 0, &root);
  // Overwrites the slot that held b. The tree is now root, a, root again, and an empty slot.
  SetItems(root, 1, nullptr);
  // No item has 99, so the search cannot stop early on a match and has to get through the cycle
  // and the null slot.
  EXPECT_EQ(FindItem(root, 99), nullptr);
  EXPECT_EQ(FindItem(root, 5), &a);
  // Under two parents: found through the first.
  TMenuItem other;
  Add(other, b);
  SetItems(root, 1, &b);
  // c is no longer reachable, because its slot under a was given to root, so 7 now leads to b.
  EXPECT_EQ(FindItem(root, 7), &b);
  EXPECT_EQ(FindItem(other, 7), &b);
}

TEST_F(MenuItemTest, AddWithoutStorageChangesNothing) {
  TMenuItem root, a;
  {
    // Allocations fail while this object lives; the block ends before the expectations run.
    FailingAllocations failing;
    Add(root, a);
    Insert(root, 0, a);
  }
  EXPECT_EQ(Count(root), 0);
  // The drop-down is not created either, so a failed first Add leaves no half-made state behind.
  EXPECT_EQ(root.SubMenu, nullptr);
  EXPECT_EQ(a.Parent, nullptr);
}

// A destroyed item leaves every tree and menu that named it, so a command never reaches it.
TEST_F(MenuItemTest, DestroyedItemsLeaveTheirParents) {
  TForm form;
  SetParent(form, nullptr);
  TMenuItem file;
  TMenuItem keep;
  keep.CommandId = 8;
  Add(form.Menu, file);
  auto* doomed = new TMenuItem;
  // The same identifier as keep, and an earlier place in file. If any reference to the deleted
  // item remained, the command would reach it first and its handler would abort the test.
  doomed->CommandId = 8;
  doomed->OnClick = [](TMenuItem&) { std::abort(); };
  TMenuItem grandchild;
  Add(file, *doomed);
  Add(*doomed, grandchild);
  Add(file, keep);
  // doomed is now a child of file, the parent of grandchild and an entry of the context menu; its
  // destructor has to undo all three links.
  Add(form.PopupMenu, *doomed);
  delete doomed;
  EXPECT_EQ(Count(file), 1);
  // Destruction does not renumber the siblings, whereas Remove does: the count is 1 but keep stays
  // at 1.
  EXPECT_EQ(keep.Index, 1);  // its entry is still the second of the drop-down
  EXPECT_EQ(Count(form.PopupMenu), 0);
  EXPECT_EQ(grandchild.Parent, nullptr);
  bool clicked = false;
  keep.OnClick = [&](TMenuItem&) { clicked = true; };
  ::SendMessageA(form.Handle, WM_COMMAND, 8, 0);
  EXPECT_TRUE(clicked);
}

// Every menu is destroyed once, by the record that owns it; the window takes none of them.
TEST_F(MenuItemTest, EachMenuIsDestroyedOnceByItsOwner) {
  std::vector<HMENU> destroyed;
  std::vector<HMENU> destroyedDead;
  testing::SetJournalObserver([&](const testing::JournalEntry& entry) {
    // rfind with start 0 yields 0 when the text begins with the prefix and npos otherwise, so a
    // nonzero result means some other call.
    if (entry.kind != testing::JournalEntry::Kind::Call || entry.call.rfind("DestroyMenu(", 0))
      return;
    // "DestroyMenu(" is 12 characters long, so the handle's hexadecimal digits start at offset 12,
    // and parsing stops at the first character that is not a digit.
    const auto handle =
        reinterpret_cast<HMENU>(std::strtoull(entry.call.c_str() + 12, nullptr, 16));
    (::IsMenu(handle) ? destroyed : destroyedDead).push_back(handle);
  });
  // Declared outside the form's block so that the items and their drop-downs outlive the form.
  TMenuItem file, open, recent, last;
  file.Caption = "&File";
  open.Caption = "&Open";
  recent.Caption = "&Recent";
  last.Caption = "last.txt";
  Add(recent, last);
  Add(file, open);
  Add(file, recent);
  HMENU bar = nullptr;
  {
    TForm form;
    SetParent(form, nullptr);
    Add(form.Menu, file);
    // Copied because the form, and form.Menu with it, no longer exists when the handle is checked
    // after the block.
    bar = form.Menu.Handle;
    ::SendMessageA(form.Handle, WM_CLOSE, 0, 0);  // the window goes, the form stays
    EXPECT_FALSE(::IsWindow(form.Handle));
    EXPECT_TRUE(::IsMenu(file.SubMenu));
    EXPECT_TRUE(::IsMenu(recent.SubMenu));
    ASSERT_TRUE(::IsMenu(form.Menu.Handle));
    EXPECT_EQ(Entries(form.Menu.Handle), std::vector<std::string>{"&File>"});
    EXPECT_EQ(file.ParentMenu, form.Menu.Handle);
    // The bar keeps working after its window went.
    SetCaption(file, "F&ile");
    EXPECT_EQ(Entries(form.Menu.Handle), std::vector<std::string>{"F&ile>"});
  }
  EXPECT_FALSE(::IsMenu(bar));
  // Win32's DestroyMenu also destroys drop-downs still attached to the menu, so the bar has to let
  // go of this one before it is destroyed.
  EXPECT_TRUE(::IsMenu(file.SubMenu));
  // open never had a CommandId set, hence "#0".
  EXPECT_EQ(Entries(file.SubMenu), (std::vector<std::string>{"&Open#0", "&Recent>"}));
  // The observer refers to the local vectors, so it has to be removed before they go out of scope.
  testing::SetJournalObserver(nullptr);
  EXPECT_TRUE(destroyedDead.empty());
}

}  // namespace
}  // namespace quenkar
