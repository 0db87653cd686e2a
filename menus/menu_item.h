// One entry of a Win32 menu and one node of the toolkit's menu tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace quenkar {

struct TMenuItem {
  TMenuItem() = default;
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

std::int32_t IndexOf(const TMenuItem& item, const TMenuItem* child);
// The first of the items, or of their descendants, with that command identifier: depth first in
// menu order, each item tested before its own descendants.
TMenuItem* FindItemAmong(const std::vector<TMenuItem*>& items, std::int32_t commandId);
// Among the item's descendants; the item itself is not tested.
TMenuItem* FindItem(const TMenuItem& item, std::int32_t commandId);

}  // namespace quenkar
