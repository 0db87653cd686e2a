// GetWindowPlacement and SetWindowPlacement: the show state and the restored rectangle. For a
// top-level window that is not a tool window the rectangle is in workspace coordinates (from the
// work area's corner); otherwise in the parent's client coordinates, like the window rectangle.
#include "platform/core/call_trace.h"
#include "platform/display/display.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_system.h"

using namespace quenkar::layer;

namespace {

// The offset from workspace coordinates to the coordinates of the window rectangle.
POINT WorkspaceOrigin(const Window& window) {
  if (!IsTopLevel(window) || (window.exStyle & WS_EX_TOOLWINDOW)) return {0, 0};
  const RECT work = GetDisplay().WorkArea();
  return {work.left, work.top};
}

RECT Moved(const RECT& r, POINT by, int sign) {
  return {r.left + sign * by.x, r.top + sign * by.y, r.right + sign * by.x, r.bottom + sign * by.y};
}

}  // namespace

extern "C" {

BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
  const EntryCall entryCall("GetWindowPlacement", hWnd, lpwndpl);
  const Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const bool minimized = window->style & WS_MINIMIZE;
  const bool maximized = window->style & WS_MAXIMIZE;
  const RECT normal = minimized || maximized ? window->normalRect : window->windowRect;
  lpwndpl->flags = 0;
  lpwndpl->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  lpwndpl->ptMinPosition =
      minimized ? POINT{window->windowRect.left, window->windowRect.top} : POINT{-1, -1};
  lpwndpl->ptMaxPosition = {-1, -1};
  lpwndpl->rcNormalPosition = Moved(normal, WorkspaceOrigin(*window), -1);
  return TRUE;
}

// The restored rectangle is taken first, then the window is shown as showCmd asks: a minimised
// or maximised window keeps its place and restores into the new rectangle.
BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl) {
  const EntryCall entryCall("SetWindowPlacement", hWnd, lpwndpl);
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const RECT normal = Moved(lpwndpl->rcNormalPosition, WorkspaceOrigin(*window), 1);
  if (window->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    window->normalRect = normal;
  } else {
    SetWindowPos(hWnd, nullptr, normal.left, normal.top, normal.right - normal.left,
                 normal.bottom - normal.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!IsWindow(hWnd)) return FALSE;
  ShowWindow(hWnd, static_cast<int>(lpwndpl->showCmd));
  return TRUE;
}
}
