// InvalidateRect, ValidateRect, GetUpdateRect and their region forms over the update-region
// bookkeeping.
#include "platform/core/call_trace.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/user32/paint/begin_paint.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

// Goes through a copy of the handle list and looks each one up, so a window that has gone
// meanwhile is skipped. The null area stands for the whole client area.
void InvalidateEveryTopLevel(bool erase) {
  const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
  for (HWND hwnd : snapshot) {
    if (Window* window = FindWindowObject(hwnd))
      InvalidateArea(*window, nullptr, erase, false, ChildScope::Default);
  }
}

}  // namespace

extern "C" {

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  const EntryCall entryCall("InvalidateRect", hWnd, lpRect, bErase);
  TraceCall(hWnd, "InvalidateRect", hWnd, lpRect ? lpRect->left : 0, lpRect ? lpRect->top : 0,
            lpRect ? lpRect->right : 0, lpRect ? lpRect->bottom : 0, bErase);
  // On this path the rectangle is not used: each top-level window is invalidated as a whole.
  if (!hWnd || hWnd == User32().windows.desktop) {
    InvalidateEveryTopLevel(bErase != FALSE);
    return TRUE;
  }
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (lpRect) {
    const Region area(*lpRect);
    InvalidateArea(*window, &area, bErase != FALSE, false, ChildScope::Default);
  } else {
    InvalidateArea(*window, nullptr, bErase != FALSE, false, ChildScope::Default);
  }
  return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  const EntryCall entryCall("ValidateRect", hWnd, lpRect);
  if (!hWnd) return TRUE;
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  if (lpRect) {
    const Region area(*lpRect);
    // Validation stays with this window, unlike InvalidateRect, which passes the default child
    // scope.
    ValidateArea(*window, &area, ChildScope::None);
  } else {
    ValidateArea(*window, nullptr, ChildScope::None);
    // Only validating the whole window drops a paint requested through RDW_INTERNALPAINT;
    // validating a part leaves that request standing.
    window->internalPaint = false;
  }
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  const EntryCall entryCall("GetUpdateRect", hWnd, lpRect, bErase);
  if (!ValidWindow(hWnd)) return FALSE;
  // EraseNow sends messages, and the procedure may destroy the window or change its update region.
  // That is why the window is looked up, and the region read, only afterwards.
  if (bErase) EraseNow(hWnd);
  const Window* window = FindWindowObject(hWnd);
  if (!window) return FALSE;
  const bool pending = !window->updateRegion.Empty();
  // The rectangle is optional: with a null pointer the call just answers whether something is
  // pending. With nothing pending it is set to zeros.
  if (lpRect) *lpRect = pending ? window->updateRegion.Bounds() : RECT{0, 0, 0, 0};
  return pending ? TRUE : FALSE;
}

// A null region is the whole client area; a region handle that names none fails.
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
  const EntryCall entryCall("InvalidateRgn", hWnd, hRgn, bErase);
  const RegionObject* region = hRgn ? FindRegion(hRgn) : nullptr;
  // The region handle is checked before the window, so a bad one fails even when the call is for
  // the desktop. A good one still has no effect there, as each top-level window is invalidated
  // whole.
  if (hRgn && !region) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!hWnd || hWnd == User32().windows.desktop) {
    InvalidateEveryTopLevel(bErase != FALSE);
    return TRUE;
  }
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  InvalidateArea(*window, region ? &region->region : nullptr, bErase != FALSE, false,
                 ChildScope::Default);
  return TRUE;
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn) {
  const EntryCall entryCall("ValidateRgn", hWnd, hRgn);
  const RegionObject* region = hRgn ? FindRegion(hRgn) : nullptr;
  if (hRgn && !region) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!hWnd) return TRUE;
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  ValidateArea(*window, region ? &region->region : nullptr, ChildScope::None);
  // As in ValidateRect, just the form without an area ends a pending internal paint.
  if (!region) window->internalPaint = false;
  return TRUE;
}

// Copies the update region (client coordinates) into hRgn and returns its kind.
int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
  const EntryCall entryCall("GetUpdateRgn", hWnd, hRgn, bErase);
  // ERROR is 0 and so differs from NULLREGION (1), the answer for a window with nothing to update.
  if (!ValidWindow(hWnd)) return ERROR;
  RegionObject* region = FindRegion(hRgn);
  if (!region) return Fail(ERROR_INVALID_HANDLE, ERROR);
  // Erasing comes before the copy, so hRgn receives the region as the window procedure left it.
  if (bErase) EraseNow(hWnd);
  const Window* window = FindWindowObject(hWnd);
  if (!window) return ERROR;
  // This is a copy: the window's own region stays pending.
  region->region = window->updateRegion;
  return RegionKind(region->region);
}
}
