// Attaching a record to a window that already exists instead of creating one.
#pragma once

#include "platform/win32.h"
#include "window/window.h"

namespace quenkar {

// Fills the record from an existing window; its messages do not come to the toolkit.
void AttachHandle(TWindow& window, HWND handle);

}  // namespace quenkar
