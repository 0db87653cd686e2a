// From a handle to the layer's window object, and into a window procedure.
#pragma once

#include "platform/core/process.h"
#include "platform/user32/windows/window.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// The live window named by `hwnd`, or null (stale, forged, another kind, or null).
inline Window* FindWindowObject(HWND hwnd) {
  return GetProcess().handles.Get<Window>(HandleValue(hwnd));
}

// A window procedure may destroy its own window, so whoever sent it a message (or called
// something that sends one) finds the window again before touching it: null when it is gone.
inline Window* Refind(HWND hwnd) {
  return FindWindowObject(hwnd);
}

// Sends `message` to `hwnd`, then finds the window again (null when the message destroyed it).
inline Window* SendAndRefind(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  SendMessageA(hwnd, message, wParam, lParam);
  return Refind(hwnd);
}

// Like FindWindowObject, but fails with ERROR_INVALID_WINDOW_HANDLE when there is none. A failure
// names the calling function.
inline Window* ValidWindow(HWND hwnd, const char* caller = __builtin_FUNCTION()) {
  Window* window = FindWindowObject(hwnd);
  return window ? window : Fail(ERROR_INVALID_WINDOW_HANDLE, window, caller);
}

// Like ValidWindow, but a window that another thread created counts as none: the calls that
// act on the caller's own queue, focus or windows refuse it.
inline Window* ValidThreadWindow(HWND hwnd, const char* caller = __builtin_FUNCTION()) {
  Window* window = ValidWindow(hwnd, caller);
  if (window && window->threadId && window->threadId != GetCurrentThreadId()) {
    return Fail(ERROR_INVALID_WINDOW_HANDLE, static_cast<Window*>(nullptr), caller);
  }
  return window;
}

}  // namespace quenkar::layer
