// Default painting of a window's non-client area, for DefWindowProcA's WM_NCPAINT and
// WM_NCACTIVATE.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// Draws the frame, caption and menu bar of `hwnd` from its styles, text, icons and menu;
// `active` chooses the active or inactive caption and is remembered for later repaints.
void PaintNonClient(HWND hwnd, bool active);
void PaintNonClient(HWND hwnd);  // with the look it had last
// Redraws only the menu bar's row, as the rest of the frame looks already.
void PaintMenuBarRow(HWND hwnd);

}  // namespace quenkar::layer
