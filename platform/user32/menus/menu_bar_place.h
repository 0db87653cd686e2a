// Where a window's menu bar and caption icon are on the screen, for the menu loop and for the
// bar's hot tracking while no menu is open.
#pragma once

#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

// The bar's row; empty when the window shows no bar.
RECT MenuBarBandOnScreen(HWND owner);
// One rectangle per entry of `bar`, laid out in the owner's bar row.
std::vector<RECT> MenuBarEntriesOnScreen(HWND owner, HMENU bar);
// The caption's small icon, which opens the system menu; empty without a caption.
RECT SystemIconOnScreen(HWND owner);

}  // namespace quenkar::layer
