// The layer's menu object: a bar or a pop-up holding an ordered list of items. Drop-downs are
// other menus named by handle, so a drop-down destroyed elsewhere leaves a stale handle that
// every lookup refuses.
#pragma once

#include <string>
#include <vector>

#include "platform/core/process.h"
#include "platform/win32/user32_menus.h"

namespace quenkar::layer {

struct MenuItem {
  UINT type = MFT_STRING;
  UINT state = 0;
  UINT id = 0;
  HMENU subMenu = nullptr;
  HBITMAP checkedBitmap = nullptr;
  HBITMAP uncheckedBitmap = nullptr;
  HBITMAP bitmap = nullptr;
  ULONG_PTR data = 0;
  std::string text;
};

struct Menu : HandleObject {
  static constexpr HandleKind kKind = HandleKind::Menu;

  HMENU handle = nullptr;
  bool popup = false;    // made by CreatePopupMenu or attached as a drop-down
  HWND owner = nullptr;  // the window whose system menu copy this is; null for other menus
  std::vector<MenuItem> items;
};

// The live menu named by `menu`, or null (stale, forged, another kind, or null).
inline Menu* FindMenuObject(HMENU menu) {
  return GetProcess().handles.Get<Menu>(HandleValue(menu));
}

// Like FindMenuObject, but fails with ERROR_INVALID_MENU_HANDLE when there is none. A failure
// names the calling function.
inline Menu* ValidMenu(HMENU menu, const char* caller = __builtin_FUNCTION()) {
  Menu* object = FindMenuObject(menu);
  return object ? object : Fail(ERROR_INVALID_MENU_HANDLE, object, caller);
}

// The drop-down an item opens, if it is still alive.
inline Menu* SubMenuOf(const MenuItem& item) {
  return item.subMenu ? FindMenuObject(item.subMenu) : nullptr;
}

}  // namespace quenkar::layer
