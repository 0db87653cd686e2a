// Making and destroying menus.
#pragma once

#include "platform/user32/menu.h"

namespace quenkar::layer {

// A new empty menu in the handle table, or null when the table is full.
Menu* NewMenu(bool popup);

// Destroys `menu` and every live drop-down below it. A menu that is a window's bar or system
// menu is detached from the window first, so the window behaves as having none.
void DestroyMenuTree(Menu& menu);

}  // namespace quenkar::layer
