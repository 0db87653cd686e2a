// The menu bar and the context menu kept in step with their top-level items.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "menus/main_menu.h"
#include "menus/menu_item.h"
#include "menus/popup_menu.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"

namespace quenkar {
namespace {

using MenusTest = ToolkitTest;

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

TEST_F(MenusTest, EntryDescriptionFromTheItem) {
  struct Case {
    const char* caption;
    UINT type;
  };
  for (const Case& c : {Case{"-", MFT_SEPARATOR}, Case{"--", MFT_STRING}, Case{" -", MFT_STRING},
                        Case{"- ", MFT_STRING}, Case{"Open", MFT_STRING}}) {
    TMenuItem item;
    item.Caption = c.caption;
    const MENUITEMINFOA info = FillMenuItemInfo(item);
    EXPECT_EQ(info.fType, c.type) << c.caption;
    EXPECT_EQ(info.cbSize, offsetof(MENUITEMINFOA, hbmpItem));
  }
  TMenuItem item;
  item.CommandId = 42;
  item.Enabled = 0;
  item.CheckMark = 1;
  MENUITEMINFOA info = FillMenuItemInfo(item);
  EXPECT_EQ(info.fMask, static_cast<UINT>(0x33));
  EXPECT_EQ(info.fState, static_cast<UINT>(MFS_DISABLED | MFS_CHECKED));
  EXPECT_EQ(info.wID, 42u);
  EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&item));
  item.SubMenu = ::CreatePopupMenu();
  info = FillMenuItemInfo(item);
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
  ASSERT_NE(onBar.SubMenu, nullptr);
  EXPECT_EQ(::GetSubMenu(bar.Handle, 0), onBar.SubMenu);
  EXPECT_EQ(onBar.ParentMenu, bar.Handle);
  EXPECT_EQ(onContext.SubMenu, nullptr);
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
  Insert(bar, 2, x);
  Insert(bar, -1, x);
  EXPECT_EQ(Count(bar), 2);
  Insert(bar, 0, x);
  EXPECT_EQ(Count(bar), 3);
  EXPECT_EQ(Items(bar, 0), &x);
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
  testing::StartJournal();
  Remove(form.Menu, a);
  EXPECT_EQ(Count(form.Menu), 1);
  EXPECT_EQ(b.Index, 0);
  EXPECT_EQ(::GetMenuItemCount(form.Menu.Handle), 2);
  bool redrawn = false;
  for (const auto& entry : testing::JournalEntries()) {
    redrawn |= entry.hwnd == form.Handle && entry.message == WM_NCCALCSIZE;
  }
  EXPECT_TRUE(redrawn);
}

TEST_F(MenusTest, FindItemSearchesDepthFirstInMenuOrder) {
  TMainMenu bar;
  EXPECT_EQ(FindItem(bar, 0), nullptr);
  TMenuItem first;  // identifier 0 as never set
  TMenuItem child;
  first.Items.push_back(&child);
  first.Count = 1;
  Add(bar, first);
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
  EXPECT_EQ(FindItem(context, 7), &c);
  EXPECT_EQ(FindItem(context, 99), nullptr);
}

}  // namespace
}  // namespace quenkar
