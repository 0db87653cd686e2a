// Making and destroying menus.
#pragma once

#include "platform/user32/menus/menu.h"
#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// A new empty menu in the handle table, or null when the table is full.
Menu* NewMenu(bool popup);

// Destroys `menu` and every live drop-down below it. A window whose bar or system menu is among
// them is left without one.
void DestroyMenuTree(Menu& menu);

// What DestroyWindow does with a window's menus: its bar (unless it is a child) and its system
// menu copy are destroyed with all their drop-downs.
void DestroyWindowMenus(Window& window);

}  // namespace quenkar::layer
