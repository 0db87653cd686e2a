// InsertMenuItemA, SetMenuItemInfoA and GetMenuItemInfoA: items through MENUITEMINFOA.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lookup.h"

namespace quenkar::layer {

namespace {

// Windows accepts the whole structure and the one without hbmpItem; sizes of a 32-bit build
// are refused. Members beyond cbSize are never read or written.
bool HasBitmapMember(const MENUITEMINFOA& info) {
  return info.cbSize >= sizeof(MENUITEMINFOA);
}

bool ValidInfo(const MENUITEMINFOA* info) {
  if (!info) return false;
  if (info->cbSize != sizeof(MENUITEMINFOA) && info->cbSize != offsetof(MENUITEMINFOA, hbmpItem)) {
    return false;
  }
  return !((info->fMask & MIIM_TYPE) && (info->fMask & (MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP)));
}

bool IsTextItem(UINT type) {
  return (type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) == 0;
}

// A drop-down must be a live menu that does not already hold `owner`, or the tree would loop.
bool AcceptableSubMenu(const MENUITEMINFOA& info, Menu& owner) {
  if (!(info.fMask & MIIM_SUBMENU) || !info.hSubMenu) return true;
  Menu* sub = FindMenuObject(info.hSubMenu);
  return sub && !MenuReaches(*sub, owner);
}

void Apply(const MENUITEMINFOA& info, MenuItem& item) {
  const UINT mask = info.fMask;
  if (mask & MIIM_FTYPE) item.type = info.fType;
  if (mask & MIIM_TYPE) {
    item.type = info.fType;
    item.text.clear();
    if (info.fType & MFT_BITMAP) {
      item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    } else if (IsTextItem(info.fType) && info.dwTypeData) {
      item.text = info.dwTypeData;
    }
  }
  if (mask & MIIM_STRING) item.text = info.dwTypeData ? info.dwTypeData : "";
  if ((mask & MIIM_BITMAP) && HasBitmapMember(info)) item.bitmap = info.hbmpItem;
  if (mask & MIIM_STATE) item.state = info.fState;
  if (mask & MIIM_ID) item.id = info.wID;
  if (mask & MIIM_SUBMENU) {
    item.subMenu = info.hSubMenu;
    if (Menu* sub = SubMenuOf(item)) sub->popup = true;
  }
  if (mask & MIIM_CHECKMARKS) {
    item.checkedBitmap = info.hbmpChecked;
    item.uncheckedBitmap = info.hbmpUnchecked;
  }
  if (mask & MIIM_DATA) item.data = info.dwItemData;
}

// dwTypeData NULL asks for the length; otherwise at most cch - 1 characters and a terminator.
void CopyText(const std::string& text, MENUITEMINFOA& info) {
  if (!info.dwTypeData || info.cch == 0) {
    info.cch = static_cast<UINT>(text.size());
    return;
  }
  const std::size_t count = std::min<std::size_t>(text.size(), info.cch - 1);
  std::memcpy(info.dwTypeData, text.data(), count);
  info.dwTypeData[count] = '\0';
  info.cch = static_cast<UINT>(count);
}

// An item shown as a bitmap: made with MFT_BITMAP, or given only a bitmap through MIIM_BITMAP.
bool IsBitmapItem(const MenuItem& item) {
  return (item.type & MFT_BITMAP) || (item.bitmap && item.text.empty() && IsTextItem(item.type));
}

// The old MIIM_TYPE form reports a bitmap item as MFT_BITMAP with its handle in dwTypeData,
// which then is no text buffer: nothing is copied through it.
void ReadType(const MenuItem& item, MENUITEMINFOA& info) {
  if (IsBitmapItem(item)) {
    info.fType = item.type | MFT_BITMAP;
    info.dwTypeData = reinterpret_cast<LPSTR>(item.bitmap);
    info.cch = 0;
    return;
  }
  info.fType = item.type;
  if (IsTextItem(item.type)) {
    CopyText(item.text, info);
  } else {
    info.cch = 0;
  }
}

void Read(const MenuItem& item, MENUITEMINFOA& info) {
  const UINT mask = info.fMask;
  if (mask & MIIM_FTYPE) info.fType = item.type;
  if (mask & MIIM_TYPE) ReadType(item, info);
  if (mask & MIIM_STRING) CopyText(item.text, info);
  if ((mask & MIIM_BITMAP) && HasBitmapMember(info)) info.hbmpItem = item.bitmap;
  if (mask & MIIM_STATE) info.fState = item.state;
  if (mask & MIIM_ID) info.wID = item.id;
  if (mask & MIIM_SUBMENU) info.hSubMenu = SubMenuOf(item) ? item.subMenu : nullptr;
  if (mask & MIIM_CHECKMARKS) {
    info.hbmpChecked = item.checkedBitmap;
    info.hbmpUnchecked = item.uncheckedBitmap;
  }
  if (mask & MIIM_DATA) info.dwItemData = item.data;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) try {
  const JournalledEntryCall entryCall(nullptr, "InsertMenuItemA", menu, item, byPosition, info);
  Menu* root = ValidMenu(menu);
  if (!root) return FALSE;
  if (!ValidInfo(info)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // Before the item named, in the menu where it was found; appended when there is none.
  ItemRef place = FindItem(*root, item, byPosition);
  if (!place) place = {root, root->items.size()};
  if (!AcceptableSubMenu(*info, *place.menu)) return Fail(ERROR_INVALID_MENU_HANDLE, FALSE);
  MenuItem created;
  Apply(*info, created);
  auto& items = place.menu->items;
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(place.index), std::move(created));
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) try {
  const JournalledEntryCall entryCall(nullptr, "SetMenuItemInfoA", menu, item, byPosition, info);
  Menu* root = ValidMenu(menu);
  if (!root) return FALSE;
  if (!ValidInfo(info)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const ItemRef found = FindItem(*root, item, byPosition);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, FALSE);
  if (!AcceptableSubMenu(*info, *found.menu)) return Fail(ERROR_INVALID_MENU_HANDLE, FALSE);
  Apply(*info, found.Item());
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) try {
  const EntryCall entryCall("GetMenuItemInfoA", menu, item, byPosition, info);
  Menu* root = ValidMenu(menu);
  if (!root) return FALSE;
  if (!ValidInfo(info)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const ItemRef found = FindItem(*root, item, byPosition);
  if (!found) return Fail(ERROR_MENU_ITEM_NOT_FOUND, FALSE);
  Read(found.Item(), *info);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
