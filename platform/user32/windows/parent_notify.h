// WM_PARENTNOTIFY: a child tells its parents that it was created or is being destroyed.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// Sends WM_PARENTNOTIFY (event, child id; child) to the parent of `child` and on up while the
// receiver is itself a notifying child. Nothing for WS_EX_NOPARENTNOTIFY or top-level windows.
void SendParentNotify(const Window& child, UINT event);

}  // namespace quenkar::layer
