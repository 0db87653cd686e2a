/*
 * Resolves a window handle and bar name to a ScrollBarPlace and paints bars from it. FindScrollBar
 * fills in the rectangle, the window to notify and a pointer into the window's own scrollBars
 * array; RepaintScrollBar draws one place through a client DC or a window DC.
 * PaintWindowScrollBars joins the two for a window's own bars and then fills the corner between
 * them. A place borrows its bar and copies its rectangle, so it must not outlive the window, and
 * the rectangle goes stale once the window is resized.
 */
#include "platform/user32/controls/scroll_bar_place.h"

#include "platform/core/geometry.h"
#include "platform/user32/controls/scroll_bar_drawing.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// Subtracting the window's origin gives window DC coordinates: a client left of 104 in a window
// whose left is 100 becomes 4.
RECT ClientInWindow(const Window& window) {
  return Offset(window.clientRect, -window.windowRect.left, -window.windowRect.top);
}

// A window's own bar runs beside or below its client area.
RECT WindowBarRect(const Window& window, int which) {
  const RECT client = ClientInWindow(window);
  if (which == SB_VERT) {
    return {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
  }
  return {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

bool Shows(const Window& window, int which) {
  return ScrollBarsShown(window) & (which == SB_VERT ? WS_VSCROLL : WS_HSCROLL);
}

// A control asks its parent for the track's brush.
HBRUSH ControlTrackBrush(const ScrollBarPlace& place, HDC hdc) {
  // A null result, as for a control with no parent, selects the classic dotted track. Otherwise
  // the parent's window procedure runs in the middle of the paint.
  const Window* window = FindWindowObject(place.hwnd);
  if (!window || !window->parent) return nullptr;
  return reinterpret_cast<HBRUSH>(SendMessageA(window->parent, WM_CTLCOLORSCROLLBAR,
                                               reinterpret_cast<WPARAM>(hdc),
                                               reinterpret_cast<LPARAM>(place.hwnd)));
}

}  // namespace

std::optional<ScrollBarPlace> FindScrollBar(HWND hwnd, int which) {
  Window* window = FindWindowObject(hwnd);
  // The range check must come before `which` is used as an index into scrollBars. SB_BOTH names no
  // single bar and is refused too.
  if (!window || which < SB_HORZ || which > SB_CTL) return std::nullopt;
  ScrollBarPlace place;
  place.hwnd = hwnd;
  place.which = which;
  place.bar = &window->scrollBars[static_cast<std::size_t>(which)];
  if (which == SB_CTL) {
    if (!IsScrollBarControl(*window)) return std::nullopt;
    place.vertical = (window->style & SBS_VERT) != 0;
    // A control is all bar, so its rectangle is the client area moved to 0,0, which suits the
    // client DC it is drawn with.
    place.rect = {0, 0, Width(window->clientRect), Height(window->clientRect)};
    place.notify = window->parent;
    place.notifyLParam = reinterpret_cast<LPARAM>(hwnd);
    return place;
  }
  place.vertical = which == SB_VERT;
  place.rect = WindowBarRect(*window, which);
  place.notify = hwnd;
  return place;
}

void RepaintScrollBar(const ScrollBarPlace& place, int pressed) {
  if (!IsWindowVisible(place.hwnd)) return;
  if (place.which == SB_CTL) {
    HDC hdc = GetDC(place.hwnd);
    if (!hdc) return;
    DrawScrollBar(hdc, *place.bar, place.rect, place.vertical, pressed,
                  ControlTrackBrush(place, hdc));
    ReleaseDC(place.hwnd, hdc);
    return;
  }
  // The place may be older than the window's present state, so both the window and its visible
  // bars are checked again before drawing.
  const Window* window = FindWindowObject(place.hwnd);
  if (!window || !Shows(*window, place.which)) return;
  HDC hdc = GetWindowDC(place.hwnd);
  if (!hdc) return;
  DrawScrollBar(hdc, *place.bar, place.rect, place.vertical, pressed, nullptr);
  ReleaseDC(place.hwnd, hdc);
}

void PaintWindowScrollBars(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || !(window->style & (WS_HSCROLL | WS_VSCROLL))) return;
  for (const int which : {SB_HORZ, SB_VERT}) {
    if (const std::optional<ScrollBarPlace> place = FindScrollBar(hwnd, which)) {
      RepaintScrollBar(*place);
    }
  }
  // The square where both bars meet.
  window = Refind(hwnd);
  // The window is looked up afresh after the painting above. With one bar or none there is no
  // corner to fill.
  if (!window || ScrollBarsShown(*window) != (WS_HSCROLL | WS_VSCROLL)) return;
  const RECT client = ClientInWindow(*window);
  const RECT corner{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                    client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  HDC hdc = GetWindowDC(hwnd);
  if (!hdc) return;
  FillRect(hdc, &corner, GetSysColorBrush(COLOR_3DFACE));
  ReleaseDC(hwnd, hdc);
}

}  // namespace quenkar::layer
