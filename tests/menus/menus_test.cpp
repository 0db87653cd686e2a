// The menu bar and the context menu kept in step with their top-level items.
#include <gtest/gtest.h>

#include <cstddef>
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

using MenusTest = ToolkitTest;

// Reads the caption alone. The buffer starts zeroed, so a position that does not exist gives an
// empty string.
std::string EntryText(HMENU menu, int position) {
  char text[64] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof(MENUITEMINFOA);
  info.fMask = MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof(text);
  ::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
  return text;
}

// The names of the calls the layer traced since the journal started.
std::vector<std::string> TracedCalls() {
  std::vector<std::string> calls;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == testing::JournalEntry::Kind::Call) calls.push_back(entry.call);
  }
  return calls;
}

std::vector<std::string> TracedCallNames() {
  std::vector<std::string> names;
  // Cuts each trace at its opening parenthesis: "SetMenu(...)" becomes "SetMenu".
  for (const std::string& call : TracedCalls()) names.push_back(call.substr(0, call.find('(')));
  return names;
}

// The menu-bar calls among them; the window's own reaction to a new bar is left out.
std::vector<std::string> TracedBarCalls() {
  std::vector<std::string> names;
  for (const std::string& name : TracedCallNames()) {
    if (name == "DrawMenuBar" || name == "SetMenu") names.push_back(name);
  }
  return names;
}

int Redraws() {
  int count = 0;
  // The comparison adds 1 for each match and 0 otherwise.
  for (const std::string& name : TracedCallNames()) count += name == "DrawMenuBar";
  return count;
}

TEST_F(MenusTest, EntryDescriptionFromTheItem) {
  struct Case {
    const char* caption;
    UINT type;
  };
  // Just the exact caption "-" makes a separator; a doubled dash or a dash with a space beside it
  // stays ordinary text.
  for (const Case& c : {Case{"-", MFT_SEPARATOR}, Case{"--", MFT_STRING}, Case{" -", MFT_STRING},
                        Case{"- ", MFT_STRING}, Case{"Open", MFT_STRING}}) {
    TMenuItem item;
    item.Caption = c.caption;
    const MENUITEMINFOA info = FillMenuItemInfo(item);
    EXPECT_EQ(info.fType, c.type) << c.caption;
    // The size reported stops before hbmpItem, the last member of the structure, so the value is
    // smaller than sizeof(MENUITEMINFOA).
    EXPECT_EQ(info.cbSize, offsetof(MENUITEMINFOA, hbmpItem));
  }
  TMenuItem item;
  item.CommandId = 42;
  // The fields are set directly, without the setters, because the item belongs to no menu and just
  // the description is under test.
  item.Enabled = 0;
  item.CheckMark = 1;
  MENUITEMINFOA info = FillMenuItemInfo(item);
  // 0x33 is MIIM_STATE (0x01), MIIM_ID (0x02), MIIM_TYPE (0x10) and MIIM_DATA (0x20).
  EXPECT_EQ(info.fMask, static_cast<UINT>(0x33));
  EXPECT_EQ(info.fState, static_cast<UINT>(MFS_DISABLED | MFS_CHECKED));
  EXPECT_EQ(info.wID, 42u);
  // The entry carries the address of its item, which ties the Win32 entry back to the record.
  EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&item));
  item.SubMenu = ::CreatePopupMenu();
  info = FillMenuItemInfo(item);
  // With a drop-down MIIM_ID (0x02) gives way to MIIM_SUBMENU (0x04), turning 0x33 into 0x35. The
  // identifier 42 is then replaced by -1.
  EXPECT_EQ(info.fMask, static_cast<UINT>(0x35));
  EXPECT_EQ(info.wID, static_cast<UINT>(-1));
  EXPECT_EQ(info.hSubMenu, item.SubMenu);
}

TEST_F(MenusTest, BarEntriesOpenDropDownsAndContextEntriesSendCommands) {
  TMainMenu bar;
  TPopupMenu context;
  TMenuItem onBar;
  onBar.Caption = "File";
  onBar.CommandId = 10;
  TMenuItem onContext;
  onContext.Caption = "Copy";
  onContext.CommandId = 11;
  Add(bar, onBar);
  Add(context, onContext);
  // Checked with ASSERT because a null drop-down would make the comparison with GetSubMenu below
  // meaningless: GetSubMenu also returns null for an entry that has none.
  ASSERT_NE(onBar.SubMenu, nullptr);
  EXPECT_EQ(::GetSubMenu(bar.Handle, 0), onBar.SubMenu);
  EXPECT_EQ(onBar.ParentMenu, bar.Handle);
  EXPECT_EQ(onContext.SubMenu, nullptr);
  // GetMenuItemID returns -1 for an entry that opens a drop-down, so reading 11 also shows that
  // this one is a plain command.
  EXPECT_EQ(::GetMenuItemID(context.Handle, 0), 11u);
  EXPECT_EQ(onContext.ParentMenu, context.Handle);
  EXPECT_EQ(EntryText(bar.Handle, 0), "File");
}

TEST_F(MenusTest, InsertNeverAppendsAndRenumbers) {
  TMainMenu bar;
  TMenuItem a;
  TMenuItem b;
  TMenuItem x;
  a.Caption = "A";
  b.Caption = "B";
  x.Caption = "X";
  Add(bar, a);
  Add(bar, b);
  Add(bar, a);  // already there
  EXPECT_EQ(Count(bar), 2);
  // With two items the valid positions are 0 and 1. Position 2, the count, and -1 both leave x
  // out, so adding at the end is left to Add.
  Insert(bar, 2, x);
  Insert(bar, -1, x);
  EXPECT_EQ(Count(bar), 2);
  Insert(bar, 0, x);
  EXPECT_EQ(Count(bar), 3);
  EXPECT_EQ(Items(bar, 0), &x);
  // Insertion at the front shifts the others: x takes 0, a moves from 0 to 1 and b from 1 to 2.
  // The Win32 entries checked below follow the same order.
  EXPECT_EQ(x.Index, 0);
  EXPECT_EQ(a.Index, 1);
  EXPECT_EQ(b.Index, 2);
  EXPECT_EQ(EntryText(bar.Handle, 0), "X");
  EXPECT_EQ(EntryText(bar.Handle, 2), "B");
}

TEST_F(MenusTest, RemoveKeepsTheEntryAndRedrawsTheBar) {
  TForm form;
  SetParent(form, nullptr);
  TMenuItem a;
  TMenuItem b;
  Add(form.Menu, a);
  Add(form.Menu, b);
  // Started after both additions, so that their own redraws are not mistaken for the one Remove
  // causes.
  testing::StartJournal();
  Remove(form.Menu, a);
  EXPECT_EQ(Count(form.Menu), 1);
  EXPECT_EQ(b.Index, 0);
  // The list holds one item while the Win32 menu keeps two entries, so b has Index 0 although its
  // entry is still at position 1.
  EXPECT_EQ(::GetMenuItemCount(form.Menu.Handle), 2);
  bool redrawn = false;
  for (const auto& entry : testing::JournalEntries()) {
    // DrawMenuBar makes the window recalculate its frame, so a WM_NCCALCSIZE sent to the form is
    // the visible sign of the redraw.
    redrawn |= entry.hwnd == form.Handle && entry.message == WM_NCCALCSIZE;
  }
  EXPECT_TRUE(redrawn);
}

TEST_F(MenusTest, WindowSetterRedrawsThenAttachesTheBar) {
  TForm form;
  SetParent(form, nullptr);
  TMainMenu bar;
  testing::StartJournal();
  SetWindow(bar, form.Handle);
  // The order matters here: the redraw is requested before the new bar is attached.
  EXPECT_EQ(TracedBarCalls(), (std::vector<std::string>{"DrawMenuBar", "SetMenu"}));
  EXPECT_EQ(Window(bar), form.Handle);
  EXPECT_EQ(::GetMenu(form.Handle), bar.Handle);

  TMainMenu unmade;
  ::DestroyMenu(unmade.Handle);
  // Cleared after the real menu was destroyed, so the record is left holding no handle at all.
  unmade.Handle = nullptr;  // as if the Win32 menu could not be made
  testing::StartJournal();
  SetWindow(unmade, form.Handle);
  // Without a Win32 menu the setter still records the window but makes no call, which is why the
  // earlier bar stays attached to the form.
  EXPECT_TRUE(TracedCallNames().empty());
  EXPECT_EQ(Window(unmade), form.Handle);
  EXPECT_EQ(::GetMenu(form.Handle), bar.Handle);
}

// Only a change to an attached bar redraws it; a context menu never asks for a redraw.
TEST_F(MenusTest, OnlyChangesOfAnAttachedBarRedrawIt) {
  TForm form;
  SetParent(form, nullptr);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the cases capture nothing: present is already on
    // the bar, absent is not.
    void (*change)(TMainMenu& bar, TMenuItem& present, TMenuItem& absent);
    // The number of redraws expected while the bar is attached; for an unattached bar the
    // expectation is 0 in every case.
    int redraws;
  };
  const Case cases[] = {
      {"Add", [](TMainMenu& bar, TMenuItem&, TMenuItem& absent) { Add(bar, absent); }, 1},
      {"Add again", [](TMainMenu& bar, TMenuItem& present, TMenuItem&) { Add(bar, present); }, 0},
      {"Insert", [](TMainMenu& bar, TMenuItem&, TMenuItem& absent) { Insert(bar, 0, absent); }, 1},
      {"Insert past the end",
       [](TMainMenu& bar, TMenuItem&, TMenuItem& absent) { Insert(bar, 1, absent); }, 0},
      {"Remove", [](TMainMenu& bar, TMenuItem& present, TMenuItem&) { Remove(bar, present); }, 1},
      {"Remove an absent item",
       [](TMainMenu& bar, TMenuItem&, TMenuItem& absent) { Remove(bar, absent); }, 0},
  };
  for (const Case& c : cases) {
    for (const bool attached : {true, false}) {
      TMainMenu bar;
      TMenuItem present;
      TMenuItem absent;
      // Done before the bar gets a window and before the journal starts, so neither this addition
      // nor the attachment counts as a redraw. It leaves one item, which makes position 1 in the
      // cases lie past the end.
      Add(bar, present);
      if (attached) SetWindow(bar, form.Handle);
      testing::StartJournal();
      c.change(bar, present, absent);
      EXPECT_EQ(Redraws(), attached ? c.redraws : 0) << c.name << (attached ? "" : ", unattached");
    }
  }
  TPopupMenu context;
  // The menu gets a window so that the missing redraws come from its being a context menu and not
  // from having no window to redraw.
  context.Window = form.Handle;
  TMenuItem item;
  testing::StartJournal();
  Add(context, item);
  Remove(context, item);
  Insert(context, 0, item);
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(MenusTest, PopupNeedsAWindowAndSendsTheChoiceAsACommand) {
  TPopupMenu context;
  TMenuItem copy;
  copy.Caption = "Copy";
  copy.CommandId = 21;
  Add(context, copy);
  testing::StartJournal();
  // Sets up the choice once. The first Popup returns without opening anything and so does not use
  // it up; the second Popup below still picks 21.
  testing::ChooseMenuCommand(21);
  Popup(context, 100, 120);  // no window yet
  EXPECT_TRUE(TracedCalls().empty());

  TForm form;
  SetParent(form, nullptr);
  ASSERT_EQ(form.PopupMenu.Window, form.Handle);
  // The form gives its window to its own PopupMenu; this separate menu has to be given one by
  // hand.
  context.Window = form.Handle;
  testing::StartJournal();
  Popup(context, 100, 120);
  const std::vector<std::string> calls = TracedCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("TrackPopupMenuEx(", 0), 0u);
  // After the menu handle come flags 0 and the position 100, 120. As TPM_RETURNCMD is not among
  // the flags, the choice arrives as a message and not as a return value.
  EXPECT_NE(calls[0].find(", 0, 100, 120, "), std::string::npos) << calls[0];
  MSG message{};
  // The filter covers WM_COMMAND alone, so other messages waiting for the form cannot be taken by
  // mistake.
  ASSERT_TRUE(::PeekMessageA(&message, form.Handle, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  // A menu command carries the identifier in the low word with a zero high word, and lParam is 0
  // because no control sent it.
  EXPECT_EQ(message.wParam, 21u);
  EXPECT_EQ(message.lParam, 0);
}

// A menu owns its Win32 menu, not its items.
TEST_F(MenusTest, DestroyingAMenuReleasesItsWin32MenuOnly) {
  TMenuItem onBar;
  TMenuItem onContext;
  onBar.Caption = "File";
  onContext.Caption = "Copy";
  HMENU barHandle = nullptr;
  HMENU contextHandle = nullptr;
  {
    TMainMenu bar;
    TPopupMenu context;
    Add(bar, onBar);
    Add(context, onContext);
    // The handles are copied out because both menu records are gone when they are checked.
    barHandle = bar.Handle;
    contextHandle = context.Handle;
  }
  EXPECT_FALSE(::IsMenu(barHandle));
  EXPECT_FALSE(::IsMenu(contextHandle));
  EXPECT_EQ(onBar.Caption, "File");
  EXPECT_EQ(onContext.Caption, "Copy");
  // An item whose menu was destroyed is free to join another one, and its entry is written again
  // from the caption it kept.
  TPopupMenu again;
  Add(again, onContext);
  EXPECT_EQ(EntryText(again.Handle, 0), "Copy");
}

// Storage for the list that cannot be had leaves the menu and its Win32 menu as they were.
TEST_F(MenusTest, AddWithoutStorageLeavesTheMenuAsItWas) {
  TMainMenu bar;
  TPopupMenu context;
  TMenuItem first;
  TMenuItem second;
  {
    FailingAllocations failing;
    Add(bar, first);
    Add(context, first);
  }
  // With storage available again one item goes in. This gives the next step a valid position 0, so
  // it is the lack of storage that makes Insert fail and not the index.
  Add(bar, second);
  {
    FailingAllocations failing;
    Insert(bar, 0, first);
  }
  EXPECT_EQ(Count(bar), 1);
  EXPECT_EQ(Count(context), 0);
  // The entry counts match the list counts, so no Win32 entry was written ahead of the list.
  EXPECT_EQ(::GetMenuItemCount(bar.Handle), 1);
  EXPECT_EQ(::GetMenuItemCount(context.Handle), 0);
  // first took part in three failed calls and still has neither a parent menu nor a drop-down.
  EXPECT_EQ(first.ParentMenu, nullptr);
  EXPECT_EQ(first.SubMenu, nullptr);
  EXPECT_EQ(IndexOf(bar, second), 0);
}

TEST_F(MenusTest, FindItemSearchesDepthFirstInMenuOrder) {
  TMainMenu bar;
  EXPECT_EQ(FindItem(bar, 0), nullptr);
  TMenuItem first;  // identifier 0 as never set
  TMenuItem child;
  // The child is linked through the fields directly, so Count has to be raised by hand to match
  // the list.
  first.Items.push_back(&child);
  first.Count = 1;
  Add(bar, first);
  // first and child both have identifier 0 at this point; the parent is tested before its
  // sub-items, so first is returned.
  EXPECT_EQ(FindItem(bar, 0), &first);

  TMenuItem a;
  TMenuItem c;
  TMenuItem b;
  a.CommandId = 5;
  c.CommandId = 7;
  b.CommandId = 7;
  a.Items.push_back(&c);
  a.Count = 1;
  first.CommandId = 1;
  child.CommandId = 2;
  TPopupMenu context;
  Add(context, a);
  Add(context, b);
  // Visiting order is a (5), c (7), b (7). c wins although b is a top-level entry, because a's
  // sub-items come before a's next sibling.
  EXPECT_EQ(FindItem(context, 7), &c);
  EXPECT_EQ(FindItem(context, 99), nullptr);
}

}  // namespace
}  // namespace quenkar
