// IsWindow, IsWindowVisible, IsWindowEnabled, IsIconic and IsZoomed.
#include "platform/user32/window_tree.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI IsWindow(HWND hWnd) {
  const Window* window = FindWindowObject(hWnd);
  // A handle can still lead to an object already marked destroyed, so finding one is not enough.
  return window && !window->destroyed ? TRUE : FALSE;
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  const Window* window = FindWindowObject(hWnd);
  return window && IsVisibleOnScreen(*window) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const Window* window = FindWindowObject(hWnd);
  // Only the window's own bit counts, not its parent's. FALSE can also mean that the handle names
  // no window.
  return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WINAPI IsIconic(HWND hWnd) {
  const Window* window = FindWindowObject(hWnd);
  // CreateWindowUntraced starts a window without this bit, even one asked for minimised.
  return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hWnd) {
  const Window* window = FindWindowObject(hWnd);
  return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}
}
