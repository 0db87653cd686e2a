// The core of SetWindowPos, shared by ShowWindow's state changes.
#pragma once

#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

// What a position change knows beyond SetWindowPos' arguments.
struct PositionCause {
  // Minimised, maximised or restored: WM_SIZE follows even without a new client size.
  bool stateChanged = false;
  // The activation the change makes comes from a mouse click.
  bool clickActivate = false;
};

// SetWindowPos, for ShowWindow's state changes and the activation's raise as well.
BOOL PositionWindow(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                    PositionCause cause = {});

}  // namespace quenkar::layer
