// Making and destroying menus.
#pragma once

#include "platform/user32/menu.h"

namespace quenkar::layer {

// A new empty menu in the handle table, or null when the table is full.
Menu* NewMenu(bool popup);

// Destroys `menu` and every live drop-down below it. A window whose bar or system menu is among
// them is left without one.
void DestroyMenuTree(Menu& menu);

}  // namespace quenkar::layer
