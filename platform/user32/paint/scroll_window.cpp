// ScrollDC, ScrollWindowEx and ScrollWindow: pixels moved within a rectangle, and the part
// the move uncovers handed back or made invalid.
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

int KindOf(const Region& region) {
  if (region.Empty()) return NULLREGION;
  return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Moves the pixels of `scroll` by (dx, dy) within `clip` on `hdc` (both in the DC's
// coordinates) and returns the part of scroll ∩ clip that received none.
Region MovePixels(HDC hdc, int dx, int dy, const RECT& scroll, const RECT& clip) {
  const RECT within = Intersection(scroll, clip);
  const RECT moved = Offset(scroll, dx, dy);
  if (!IsEmpty(within)) {
    SaveDC(hdc);
    IntersectClipRect(hdc, within.left, within.top, within.right, within.bottom);
    BitBlt(hdc, moved.left, moved.top, Width(scroll), Height(scroll), hdc, scroll.left, scroll.top,
           SRCCOPY);
    RestoreDC(hdc, -1);
  }
  Region uncovered(within);
  uncovered.Subtract(Region(moved));
  return uncovered;
}

// Hands `uncovered` to the caller's region and rectangle, either of which may be null.
bool Report(const Region& uncovered, HRGN hrgnUpdate, LPRECT prcUpdate) {
  if (hrgnUpdate) {
    RegionObject* region = FindRegion(hrgnUpdate);
    if (!region) return false;
    region->region = uncovered;
  }
  const RECT bounds = uncovered.Empty() ? RECT{0, 0, 0, 0} : uncovered.Bounds();
  return !prcUpdate || CopyToCaller(prcUpdate, &bounds, sizeof bounds);
}

// The pending part of the update region inside the scrolled area moves with its pixels.
void MoveUpdateRegion(Window& window, int dx, int dy, const RECT& scroll, const RECT& clip) {
  Region pending = window.updateRegion;
  pending.Intersect(Region(Intersection(scroll, clip)));
  if (pending.Empty()) return;
  ValidateArea(window, &pending, ChildScope::None);
  pending.Offset(dx, dy);
  pending.Intersect(Region(clip));
  InvalidateArea(window, &pending, window.erasePending, false, ChildScope::None);
}

// Moving a child sends it messages, which may destroy windows: only handles are kept.
void MoveChildren(HWND parent, std::vector<HWND> children, int dx, int dy, const RECT* scroll) {
  for (HWND child : children) {
    RECT r{};
    if (!GetWindowRect(child, &r)) continue;
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
    if (scroll && IsEmpty(Intersection(r, *scroll))) continue;
    SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI ScrollDC(HDC hDC, int dx, int dy, const RECT* lprcScroll, const RECT* lprcClip,
                     HRGN hrgnUpdate, LPRECT lprcUpdate) {
  const EntryCall entryCall("ScrollDC", hDC, dx, dy, lprcScroll, lprcClip, hrgnUpdate, lprcUpdate);
  RECT visible{};
  if (GetClipBox(hDC, &visible) == ERROR) return FALSE;
  if (hrgnUpdate && !FindRegion(hrgnUpdate)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  const RECT scroll = lprcScroll ? Normalized(*lprcScroll) : visible;
  const RECT clip = lprcClip ? Normalized(*lprcClip) : visible;
  const Region uncovered = MovePixels(hDC, dx, dy, scroll, clip);
  return Report(uncovered, hrgnUpdate, lprcUpdate) ? TRUE : Fail(ERROR_NOACCESS, FALSE);
}

int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip,
                          HRGN hrgnUpdate, LPRECT prcUpdate, UINT flags) {
  const EntryCall entryCall("ScrollWindowEx", hWnd, dx, dy, prcScroll, prcClip, hrgnUpdate,
                            prcUpdate, flags);
  Window* window = ValidWindow(hWnd);
  if (!window) return ERROR;
  if (hrgnUpdate && !FindRegion(hrgnUpdate)) return Fail(ERROR_INVALID_HANDLE, ERROR);
  const RECT client = LocalClientRect(*window);
  const RECT scroll = prcScroll ? Intersection(Normalized(*prcScroll), client) : client;
  const RECT clip = prcClip ? Intersection(Normalized(*prcClip), client) : client;
  HDC dc = GetDC(hWnd);
  if (!dc) return ERROR;
  const Region uncovered = MovePixels(dc, dx, dy, scroll, clip);
  ReleaseDC(hWnd, dc);
  MoveUpdateRegion(*window, dx, dy, scroll, clip);
  if (flags & SW_SCROLLCHILDREN) MoveChildren(hWnd, window->children, dx, dy, prcScroll);
  if (flags & SW_INVALIDATE) {
    if (Window* still = FindWindowObject(hWnd))
      InvalidateArea(*still, &uncovered, (flags & SW_ERASE) != 0, false, ChildScope::Default);
  }
  if (!Report(uncovered, hrgnUpdate, prcUpdate)) return Fail(ERROR_NOACCESS, ERROR);
  return KindOf(uncovered);
}

// The uncovered part becomes invalid; with no rectangle the children move too.
BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect,
                         const RECT* lpClipRect) {
  const EntryCall entryCall("ScrollWindow", hWnd, XAmount, YAmount, lpRect, lpClipRect);
  const UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect ? 0u : UINT(SW_SCROLLCHILDREN));
  return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr, flags) !=
         ERROR;
}
}
