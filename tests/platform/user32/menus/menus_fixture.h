// Small helpers of the menu tests: building menus through the Win32 calls themselves.
#pragma once

#include <string>

#include "platform/win32.h"

namespace quenkar::test_support {

inline MENUITEMINFOA ItemInfo(UINT mask) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = mask;
  return info;
}

// Appends a string item with that identifier, opening `sub` when given.
inline BOOL Append(HMENU menu, const char* text, UINT id, HMENU sub = nullptr) {
  MENUITEMINFOA info = ItemInfo(MIIM_STRING | MIIM_ID | (sub ? MIIM_SUBMENU : 0));
  info.dwTypeData = const_cast<char*>(text);
  info.wID = id;
  info.hSubMenu = sub;
  return InsertMenuItemA(menu, static_cast<UINT>(-1), TRUE, &info);
}

inline BOOL AppendSeparator(HMENU menu) {
  MENUITEMINFOA info = ItemInfo(MIIM_FTYPE);
  info.fType = MFT_SEPARATOR;
  return InsertMenuItemA(menu, static_cast<UINT>(-1), TRUE, &info);
}

inline std::string Text(HMENU menu, UINT position) {
  char buffer[256] = {};
  MENUITEMINFOA info = ItemInfo(MIIM_STRING);
  info.dwTypeData = buffer;
  info.cch = sizeof buffer;
  if (!GetMenuItemInfoA(menu, position, TRUE, &info)) return "<none>";
  return buffer;
}

// The identifiers of a menu's items in order, drop-down items as -1.
inline std::string Ids(HMENU menu) {
  std::string ids;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (i) ids += ' ';
    ids += std::to_string(static_cast<int>(GetMenuItemID(menu, i)));
  }
  return ids;
}

}  // namespace quenkar::test_support
