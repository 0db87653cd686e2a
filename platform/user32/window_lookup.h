// From a handle to the layer's window object, and into a window procedure.
#pragma once

#include "platform/core/process.h"
#include "platform/user32/window.h"

namespace quenkar::layer {

// The live window named by `hwnd`, or null (stale, forged, another kind, or null).
inline Window* FindWindowObject(HWND hwnd) {
  return GetProcess().handles.Get<Window>(HandleValue(hwnd));
}

// Like FindWindowObject, but sets ERROR_INVALID_WINDOW_HANDLE when there is none.
inline Window* ValidWindow(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window) GetProcess().lastError = ERROR_INVALID_WINDOW_HANDLE;
  return window;
}

// Calls `procedure` for `hwnd` and records the call and its result in the journal. The window
// may be destroyed by the call: callers re-find it afterwards.
LRESULT CallProcedure(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quenkar::layer
