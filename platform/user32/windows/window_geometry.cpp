// GetWindowRect, GetClientRect, ClientToScreen, ScreenToClient and MapWindowPoints from the
// stored rectangles; they work alike for hidden and minimised windows.
#include "platform/core/call_trace.h"
#include "platform/display/display.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"

using namespace quenkar::layer;

namespace {

// Screen position of the client origin of `hwnd`; the desktop and null are the screen.
bool ClientOrigin(HWND hwnd, POINT& origin) {
  // Null and the desktop are answered before the lookup, so MapWindowPoints can take null for the
  // screen without a last error being set.
  if (!hwnd || hwnd == User32().windows.desktop) {
    origin = {0, 0};
    return true;
  }
  const Window* window = ValidWindow(hwnd);
  if (!window) return false;
  origin = ClientOriginOnScreen(*window);
  return true;
}

}  // namespace

extern "C" {

// The stored rectangle is relative to the parent's client area, so the parent's client origin is
// added: with that origin at (100, 50), a stored {10, 20, 60, 40} comes back as {110, 70, 160,
// 90}. A top-level window has the origin (0, 0) and its rectangle comes back unchanged.
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  const EntryCall entryCall("GetWindowRect", hWnd, lpRect);
  const Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (!lpRect) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The desktop's rectangle is read from the display on each call, not from the window object.
  if (hWnd == User32().windows.desktop) {
    const SIZE screen = GetDisplay().ScreenSize();
    *lpRect = {0, 0, screen.cx, screen.cy};
    return TRUE;
  }
  const POINT origin = ParentClientOrigin(*window);
  *lpRect = Offset(window->windowRect, origin.x, origin.y);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  const EntryCall entryCall("GetClientRect", hWnd, lpRect);
  const Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (!lpRect) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The desktop's window rectangle starts at (0, 0), so it serves as its client rectangle too.
  if (hWnd == User32().windows.desktop) return GetWindowRect(hWnd, lpRect);
  *lpRect = {0, 0, Width(window->clientRect), Height(window->clientRect)};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  const EntryCall entryCall("ClientToScreen", hWnd, lpPoint);
  POINT origin;
  // ClientOrigin would accept null as the screen, so null has to be refused before it is called.
  // The desktop still passes and leaves the point as it is.
  if (!hWnd) return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
  if (!ClientOrigin(hWnd, origin)) return FALSE;
  if (!lpPoint) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The caller may pass any LONG, and a plain signed sum that overflowed would be undefined
  // behaviour.
  lpPoint->x = WrappingAdd(lpPoint->x, origin.x);
  lpPoint->y = WrappingAdd(lpPoint->y, origin.y);
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  const EntryCall entryCall("ScreenToClient", hWnd, lpPoint);
  POINT origin;
  if (!hWnd) return Fail(ERROR_INVALID_WINDOW_HANDLE, FALSE);
  if (!ClientOrigin(hWnd, origin)) return FALSE;
  if (!lpPoint) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  lpPoint->x = WrappingSubtract(lpPoint->x, origin.x);
  lpPoint->y = WrappingSubtract(lpPoint->y, origin.y);
  return TRUE;
}

// Both origins are reduced to one offset that is added to each point. From a client origin at
// (100, 50) to one at (30, 80) the offset is (70, -30), so (5, 40) becomes (75, 10), and the
// result holds 70 in its low word and -30 in its high word.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  const EntryCall entryCall("MapWindowPoints", hWndFrom, hWndTo, lpPoints, cPoints);
  POINT from, to;
  if (!ClientOrigin(hWndFrom, from) || !ClientOrigin(hWndTo, to)) return 0;
  // A null array is accepted with a count of zero: the caller then gets just the offset.
  if (!lpPoints && cPoints) return Fail(ERROR_INVALID_PARAMETER, 0);
  const LONG dx = WrappingSubtract(from.x, to.x), dy = WrappingSubtract(from.y, to.y);
  for (UINT i = 0; i < cPoints; ++i) {
    lpPoints[i].x = WrappingAdd(lpPoints[i].x, dx);
    lpPoints[i].y = WrappingAdd(lpPoints[i].y, dy);
  }
  // Two windows with the same origin give a result of 0, which is also the failure value; the
  // cleared last error tells the two apart.
  SetLastError(0);
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}
}
