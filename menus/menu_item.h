// One entry of a Win32 menu and one node of the toolkit's menu tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace quenkar {

struct TMenuItem {
  TMenuItem();
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  TMenuItem* Parent = nullptr;
  std::string Caption;  // exactly "-" makes the entry a separator
  std::int32_t CheckMark = 0;
  std::int32_t RadioCheck = 0;
  std::int32_t Enabled = 1;
  std::int32_t Visible = 0;
  std::int32_t Index = 0;
  std::int32_t Count = 0;
  std::vector<TMenuItem*> Items;  // not owned
  HMENU ParentMenu = nullptr;     // the bar or context menu holding a top-level item
  HMENU SubMenu = nullptr;        // owned
  std::int32_t CommandId = 0;
  std::function<void(TMenuItem&)> OnClick;
};

// The entry description written whenever the item's entry is inserted or rewritten. It points
// into the item (caption characters and the item itself as item data).
MENUITEMINFOA FillMenuItemInfo(TMenuItem& item);
// The parent's drop-down, else the bar or context menu that holds the item; none for an item in
// no menu.
HMENU HoldingMenu(const TMenuItem& item);
// Takes every entry off the Win32 menu without destroying the drop-downs they open, which belong
// to their own items.
void DetachEntries(HMENU menu);

const std::string& Caption(const TMenuItem& item);
void SetCaption(TMenuItem& item, const std::string& caption);
std::int32_t Visible(const TMenuItem& item);
void SetVisible(TMenuItem& item, std::int32_t visible);
std::int32_t Enabled(const TMenuItem& item);
void SetEnabled(TMenuItem& item, std::int32_t enabled);
std::int32_t CheckMark(const TMenuItem& item);
void SetCheckMark(TMenuItem& item, std::int32_t checked);
std::int32_t RadioCheck(const TMenuItem& item);
void SetRadioCheck(TMenuItem& item, std::int32_t value);
TMenuItem* Parent(const TMenuItem& item);
void SetParent(TMenuItem& item, TMenuItem* parent);
std::int32_t Index(const TMenuItem& item);
void SetIndex(TMenuItem& item, std::int32_t index);
std::int32_t Count(const TMenuItem& item);
void SetCount(TMenuItem& item, std::int32_t count);  // read-only: does nothing
TMenuItem* Items(const TMenuItem& item, std::int32_t position);
void SetItems(TMenuItem& item, std::int32_t position, TMenuItem* child);

void Add(TMenuItem& item, TMenuItem& child);
void Insert(TMenuItem& item, std::int32_t position, TMenuItem& child);
void Remove(TMenuItem& item, TMenuItem& child);
std::int32_t IndexOf(const TMenuItem& item, const TMenuItem* child);
// The first of the items, or of their descendants, with that command identifier: depth first in
// menu order, each item tested before its own descendants. An item met again below itself is not
// searched a second time, so a tree with a cycle still ends.
TMenuItem* FindItemAmong(const std::vector<TMenuItem*>& items, std::int32_t commandId);
// Whether the item is one of the ancestor's descendants.
bool HangsBelow(const TMenuItem& item, const TMenuItem& ancestor);
// Among the item's descendants; the item itself is not tested.
TMenuItem* FindItem(const TMenuItem& item, std::int32_t commandId);

}  // namespace quenkar
