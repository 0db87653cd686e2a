// SetCapture, ReleaseCapture and GetCapture; the window losing the capture gets
// WM_CAPTURECHANGED with the window gaining it.
#include "platform/core/call_trace.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

extern "C" {

// Returns the earlier holder, or null both when there was none and when `hWnd` is refused.
HWND WINAPI SetCapture(HWND hWnd) {
  const EntryCall entryCall("SetCapture", hWnd);
  WindowState& state = User32().windows;
  const Window* window = ValidWindow(hWnd);
  if (!window || hWnd == state.desktop || window->beingDestroyed) return nullptr;
  const HWND previous = state.capture;
  // Capturing again with the same window sends no message.
  if (previous == hWnd) return previous;
  // Stored before the message, so a GetCapture in the loser's handler already sees the new holder.
  state.capture = hWnd;
  if (previous && FindWindowObject(previous))
    SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
  return previous;
}

BOOL WINAPI ReleaseCapture() {
  const EntryCall entryCall("ReleaseCapture");
  WindowState& state = User32().windows;
  const HWND previous = state.capture;
  if (!previous) return TRUE;
  // Cleared before the message, so a ReleaseCapture made from the WM_CAPTURECHANGED handler finds
  // nothing to release and does not send it again.
  state.capture = nullptr;
  if (FindWindowObject(previous)) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture() {
  const EntryCall entryCall("GetCapture");
  return User32().windows.capture;
}
}
