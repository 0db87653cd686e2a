// Calling a window procedure, as SendMessageA, CallWindowProcA and DispatchMessageA do.
#pragma once

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Calls `procedure` for `hwnd` and records the call and its result in the journal. The window
// may be destroyed by the call: callers find it again afterwards (Refind).
LRESULT CallProcedure(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quenkar::layer
