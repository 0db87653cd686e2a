// A click on a window whose top-level window is not active.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// Sends WM_MOUSEACTIVATE (wParam `topLevel`, lParam `trigger`: hit code and mouse message) to
// `target` and activates `topLevel` with WA_CLICKACTIVE unless the answer says not to. Returns
// false when the answer asks for the click to be eaten.
bool ActivateOnClick(HWND target, HWND topLevel, LPARAM trigger);

}  // namespace quenkar::layer
