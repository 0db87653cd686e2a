// The desktop window: the parent of every top-level window, its rectangle the screen.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// The desktop's handle, made on first use.
HWND DesktopWindow();

}  // namespace quenkar::layer
