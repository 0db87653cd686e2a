// The core of SetWindowPos, shared by ShowWindow's state changes.
#pragma once

#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

// SetWindowPos; `stateChanged` tells the default processing of WM_WINDOWPOSCHANGED that the
// minimised/maximised state changed, so that WM_SIZE follows even without a new client size.
BOOL PositionWindow(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                    bool stateChanged);

}  // namespace quenkar::layer
