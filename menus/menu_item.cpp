#include "menus/menu_item.h"

#include <cstddef>

#include "menus/live_menus.h"

namespace quenkar {
namespace {

// The items from the search's start down to the items being searched, kept on the stack so a
// lookup inside a window procedure never allocates.
struct SearchPath {
  const TMenuItem* item;
  const SearchPath* up;

  bool Holds(const TMenuItem* other) const {
    for (const SearchPath* step = this; step; step = step->up) {
      if (step->item == other) return true;
    }
    return false;
  }
};

TMenuItem* FindBelow(const std::vector<TMenuItem*>& items, std::int32_t commandId,
                     const SearchPath* path) {
  for (TMenuItem* item : items) {
    if (!item || (path && path->Holds(item))) continue;
    if (item->CommandId == commandId) return item;
    const SearchPath down{item, path};
    if (TMenuItem* found = FindBelow(item->Items, commandId, &down)) return found;
  }
  return nullptr;
}

bool Below(const TMenuItem& item, const TMenuItem& ancestor, const SearchPath* path) {
  for (const TMenuItem* child : ancestor.Items) {
    if (!child || (path && path->Holds(child))) continue;
    if (child == &item) return true;
    const SearchPath down{child, path};
    if (Below(item, *child, &down)) return true;
  }
  return false;
}

}  // namespace

TMenuItem::TMenuItem() {
  RegisterMenuItem(*this);
}

// The drop-down is this item's alone: the entries in it open the drop-downs of the sub-items,
// which outlive it, so they are taken off before it goes.
TMenuItem::~TMenuItem() {
  ForgetMenuItem(*this);
  if (!SubMenu) return;
  DetachEntries(SubMenu);
  ::DestroyMenu(SubMenu);
}

MENUITEMINFOA FillMenuItemInfo(TMenuItem& item) {
  MENUITEMINFOA info{};
  // The description without its trailing bitmap member, measured for this build.
  info.cbSize = offsetof(MENUITEMINFOA, hbmpItem);
  info.fMask = MIIM_STATE | MIIM_TYPE | MIIM_DATA | (item.SubMenu ? MIIM_SUBMENU : MIIM_ID);
  info.fType = item.Caption == "-" ? MFT_SEPARATOR : MFT_STRING;
  info.fState = (item.Enabled == 0 ? MFS_DISABLED : 0u) | (item.CheckMark != 0 ? MFS_CHECKED : 0u);
  info.wID = item.SubMenu ? static_cast<UINT>(-1) : static_cast<UINT>(item.CommandId);
  info.hSubMenu = item.SubMenu;
  info.hbmpChecked = nullptr;
  info.hbmpUnchecked = nullptr;
  info.dwItemData = reinterpret_cast<ULONG_PTR>(&item);
  info.dwTypeData = item.Caption.data();
  info.cch = static_cast<UINT>(item.Caption.size());
  return info;
}

HMENU HoldingMenu(const TMenuItem& item) {
  return item.Parent ? item.Parent->SubMenu : item.ParentMenu;
}

void DetachEntries(HMENU menu) {
  for (int position = ::GetMenuItemCount(menu) - 1; position >= 0; --position) {
    ::RemoveMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
  }
}

std::int32_t IndexOf(const TMenuItem& item, const TMenuItem* child) {
  for (std::int32_t i = 0; i < item.Count; ++i) {
    if (item.Items[static_cast<std::size_t>(i)] == child) return i;
  }
  return -1;
}

TMenuItem* FindItemAmong(const std::vector<TMenuItem*>& items, std::int32_t commandId) {
  return FindBelow(items, commandId, nullptr);
}

bool HangsBelow(const TMenuItem& item, const TMenuItem& ancestor) {
  const SearchPath start{&ancestor, nullptr};
  return Below(item, ancestor, &start);
}

TMenuItem* FindItem(const TMenuItem& item, std::int32_t commandId) {
  const SearchPath start{&item, nullptr};
  return FindBelow(item.Items, commandId, &start);
}

}  // namespace quenkar
