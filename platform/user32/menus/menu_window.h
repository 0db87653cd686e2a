// The popup windows that show drop-downs: class "#32768", as on Windows, drawn by the layer
// from the running menu loop.
#pragma once

#include "platform/user32/menus/menu_loop.h"

namespace quenkar::layer {

void RegisterMenuClass();

// A hidden drop-down window owned by `owner`, at the screen rectangle.
HWND CreateMenuWindow(HWND owner, const RECT& screenRect);
// Shows it over everything and paints it from its level of the running loop. It never takes the
// activation, so the owner keeps its active caption while the menu is open.
void ShowMenuWindow(HWND hwnd);

// Repaints two entries of an open drop-down: the one that lost the highlight and the one that
// got it.
void RepaintMenuEntries(const MenuLevel& level, int previous, int current);

}  // namespace quenkar::layer
