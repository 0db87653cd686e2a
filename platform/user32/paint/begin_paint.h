// Erasing a window's pending background outside BeginPaint (RDW_ERASENOW, GetUpdateRect).
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// When `hwnd` has an erase pending: WM_NCPAINT if its frame is pending too, then WM_ERASEBKGND
// with a DC clipped to the update region. The update region itself stays.
void EraseNow(HWND hwnd);

}  // namespace quenkar::layer
