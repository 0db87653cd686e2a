// A form's context menu: top-level items kept in step with a Win32 pop-up menu.
#pragma once

#include <cstdint>

#include "menus/menu_container.h"
#include "menus/menu_item.h"
#include "platform/win32.h"

namespace quenkar {

struct TPopupMenu : TMenuContainer {
  TPopupMenu();

  HWND Window = nullptr;  // owns the menu and receives its commands; written by the form
};

void Add(TPopupMenu& menu, TMenuItem& item);
void Insert(TPopupMenu& menu, std::int32_t position, TMenuItem& item);
void Remove(TPopupMenu& menu, TMenuItem& item);
// Shows the menu with its top-left corner at the screen point; returns when it closes.
void Popup(TPopupMenu& menu, std::int32_t x, std::int32_t y);

}  // namespace quenkar
