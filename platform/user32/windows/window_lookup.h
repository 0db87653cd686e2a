// From a handle to the layer's window object, and into a window procedure.
#pragma once

#include "platform/core/process.h"
#include "platform/user32/windows/window.h"
#include "platform/win32/kernel32.h"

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

// Like ValidWindow, but a window that another thread created counts as none: the calls that
// act on the caller's own queue, focus or windows refuse it.
inline Window* ValidThreadWindow(HWND hwnd) {
  Window* window = ValidWindow(hwnd);
  if (window && window->threadId && window->threadId != GetCurrentThreadId()) {
    GetProcess().lastError = ERROR_INVALID_WINDOW_HANDLE;
    return nullptr;
  }
  return window;
}

}  // namespace quenkar::layer
