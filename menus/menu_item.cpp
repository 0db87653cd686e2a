#include "menus/menu_item.h"

#include <cstddef>

namespace quenkar {

TMenuItem::~TMenuItem() {
  if (SubMenu) ::DestroyMenu(SubMenu);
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

std::int32_t IndexOf(const TMenuItem& item, const TMenuItem* child) {
  for (std::int32_t i = 0; i < item.Count; ++i) {
    if (item.Items[static_cast<std::size_t>(i)] == child) return i;
  }
  return -1;
}

TMenuItem* FindItemAmong(const std::vector<TMenuItem*>& items, std::int32_t commandId) {
  for (TMenuItem* item : items) {
    if (!item) continue;
    if (item->CommandId == commandId) return item;
    if (TMenuItem* found = FindItemAmong(item->Items, commandId)) return found;
  }
  return nullptr;
}

TMenuItem* FindItem(const TMenuItem& item, std::int32_t commandId) {
  return FindItemAmong(item.Items, commandId);
}

}  // namespace quenkar
