// The older menu calls that describe an entry by MF_ flags: AppendMenuA, InsertMenuA and
// ModifyMenuA, with GetMenuStringA, SetMenuDefaultItem and GetMenuDefaultItem beside them.
#include <algorithm>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lifetime.h"
#include "platform/user32/menus/menu_lookup.h"

using namespace quenkar::layer;

namespace {

constexpr UINT kTypeFlags =
    MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The entry the flags describe: `item` is the text, the bitmap or the owner's data by type, and
// `id` the drop-down's handle for MF_POPUP.
MENUITEMINFOA FromFlags(UINT flags, UINT_PTR id, LPCSTR item) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID;
  info.fType = flags & kTypeFlags;
  info.fState = flags & kStateFlags;
  info.wID = static_cast<UINT>(id);
  if (flags & MF_POPUP) {
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = reinterpret_cast<HMENU>(id);
  }
  if (flags & MF_OWNERDRAW) {
    info.fMask |= MIIM_DATA;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
  } else if (!(flags & MF_SEPARATOR)) {
    info.dwTypeData = const_cast<LPSTR>(item);
  }
  return info;
}

bool ValidPopup(UINT flags, UINT_PTR id) {
  return !(flags & MF_POPUP) || FindMenuObject(reinterpret_cast<HMENU>(id));
}

// AppendMenuA and InsertMenuA: the entry the flags describe, put where InsertMenuItemA puts it.
BOOL InsertByFlags(HMENU menu, UINT position, BOOL byPosition, UINT flags, UINT_PTR id,
                   LPCSTR item) {
  if (!ValidMenu(menu)) return FALSE;
  if (!ValidPopup(flags, id)) return Fail(ERROR_INVALID_MENU_HANDLE, FALSE);
  const MENUITEMINFOA info = FromFlags(flags, id, item);
  return InsertMenuItemA(menu, position, byPosition, &info);
}

}  // namespace

extern "C" {

BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) try {
  const JournalledEntryCall entryCall(nullptr, "AppendMenuA", hMenu, uFlags, uIDNewItem, lpNewItem);
  return InsertByFlags(hMenu, static_cast<UINT>(-1), TRUE, uFlags, uIDNewItem, lpNewItem);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                        LPCSTR lpNewItem) try {
  const JournalledEntryCall entryCall(nullptr, "InsertMenuA", hMenu, uPosition, uFlags, uIDNewItem,
                                      lpNewItem);
  return InsertByFlags(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, uFlags, uIDNewItem,
                       lpNewItem);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

// A drop-down the entry opened and no longer opens is destroyed with the change.
BOOL WINAPI ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                        LPCSTR lpNewItem) try {
  const JournalledEntryCall entryCall(nullptr, "ModifyMenuA", hMnu, uPosition, uFlags, uIDNewItem,
                                      lpNewItem);
  Menu* root = ValidMenu(hMnu);
  if (!root) return FALSE;
  if (!ValidPopup(uFlags, uIDNewItem)) return Fail(ERROR_INVALID_MENU_HANDLE, FALSE);
  const ItemRef found = FindItem(*root, uPosition, (uFlags & MF_BYPOSITION) != 0);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, FALSE);
  const HMENU oldSub = found.Item().subMenu;
  MENUITEMINFOA info = FromFlags(uFlags, uIDNewItem, lpNewItem);
  info.fMask |= MIIM_SUBMENU;  // an entry without MF_POPUP opens nothing any more
  if (!SetMenuItemInfoA(found.menu->handle, static_cast<UINT>(found.index), TRUE, &info)) {
    return FALSE;
  }
  if (oldSub && oldSub != info.hSubMenu) {
    if (Menu* old = FindMenuObject(oldSub)) DestroyMenuTree(*old);
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

// The entry's text without the terminator; with no buffer, its length.
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags) try {
  const EntryCall entryCall("GetMenuStringA", hMenu, uIDItem, lpString, cchMax, flags);
  Menu* root = ValidMenu(hMenu);
  if (!root) return 0;
  const ItemRef found = FindItem(*root, uIDItem, (flags & MF_BYPOSITION) != 0);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, 0);
  const std::string& text = found.Item().text;
  if (!lpString || cchMax <= 0) return static_cast<int>(text.size());
  const std::size_t count =
      std::min<std::size_t>(text.size(), static_cast<std::size_t>(cchMax) - 1);
  std::memcpy(lpString, text.data(), count);
  lpString[count] = '\0';
  return static_cast<int>(count);
} catch (...) {
  return FailForLackOfMemory(0);
}

// One default entry a menu: the new one loses nothing, the others lose the mark; -1 clears it.
BOOL WINAPI SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos) try {
  const EntryCall entryCall("SetMenuDefaultItem", hMenu, uItem, fByPos);
  Menu* menu = ValidMenu(hMenu);
  if (!menu) return FALSE;
  MenuItem* chosen = nullptr;
  if (uItem != static_cast<UINT>(-1)) {
    const ItemRef found = FindItem(*menu, uItem, fByPos != 0);
    if (!found || found.menu != menu) return Fail(ERROR_MENU_ITEM_NOT_FOUND, FALSE);
    chosen = &found.Item();
  }
  for (MenuItem& item : menu->items) {
    item.state = &item == chosen ? item.state | MFS_DEFAULT : item.state & ~MFS_DEFAULT;
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

UINT WINAPI GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT /*gmdiFlags*/) {
  const EntryCall entryCall("GetMenuDefaultItem", hMenu, fByPos);
  const Menu* menu = ValidMenu(hMenu);
  if (!menu) return static_cast<UINT>(-1);
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    if (menu->items[i].state & MFS_DEFAULT)
      return fByPos ? static_cast<UINT>(i) : menu->items[i].id;
  }
  return static_cast<UINT>(-1);
}
}
