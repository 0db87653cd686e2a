// Default processing of WM_WINDOWPOSCHANGING (tracking-size limits), WM_WINDOWPOSCHANGED
// (WM_MOVE and WM_SIZE when the client area moved or changed size) and WM_SHOWWINDOW (owned
// pop-ups hide and return with their owner).
#include <algorithm>

#include "platform/core/caller_memory.h"
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

LRESULT DefaultWindowPosChanging(HWND hwnd, WINDOWPOS* pos) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || IsIntegerAddress(pos) || (pos->flags & SWP_NOSIZE) ||
      !HasTrackingLimits(window->style))
    return 0;
  const MINMAXINFO info = QueryMinMaxInfo(hwnd);
  // Asking for the limits can run the window's own WM_GETMINMAXINFO handler, which may destroy the
  // window, so the old pointer is not used again.
  window = Refind(hwnd);
  if (!window) return 0;
  // A minimised window may be smaller than its minimum tracking size, so only the upper limit
  // applies to it.
  if (!(window->style & WS_MINIMIZE)) {
    pos->cx = std::max<int>(pos->cx, info.ptMinTrackSize.x);
    pos->cy = std::max<int>(pos->cy, info.ptMinTrackSize.y);
  }
  // When the limits contradict each other the minimum wins: with a minimum of 200 and a maximum of
  // 150, a width of 100 is raised to 200 above and stays 200 here.
  pos->cx = std::min<int>(pos->cx, std::max(info.ptMaxTrackSize.x, info.ptMinTrackSize.x));
  pos->cy = std::min<int>(pos->cy, std::max(info.ptMaxTrackSize.y, info.ptMinTrackSize.y));
  return 0;
}

LRESULT DefaultWindowPosChanged(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return 0;
  // Read before WM_MOVE goes out, so that a position change made by its handler cannot alter
  // whether WM_SIZE follows. The size and state sent are those found after WM_MOVE.
  const bool sized = window->clientSizedReport;
  if (window->clientMovedReport) {
    window = SendAndRefind(hwnd, WM_MOVE, 0,
                           MAKELPARAM(window->clientRect.left, window->clientRect.top));
    if (!window) return 0;
  }
  if (sized) {
    const UINT type = window->style & WS_MINIMIZE   ? SIZE_MINIMIZED
                      : window->style & WS_MAXIMIZE ? SIZE_MAXIMIZED
                                                    : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, type,
                 MAKELPARAM(Width(window->clientRect), Height(window->clientRect)));
  }
  return 0;
}

LRESULT DefaultShowWindow(HWND hwnd, WPARAM shown, LPARAM status) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !window->owner || !(window->style & WS_POPUP)) return 0;
  constexpr UINT kQuiet = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  // Only a visible pop-up is marked, so one that was already hidden stays hidden when the owner
  // returns.
  if (status == SW_PARENTCLOSING && !shown && (window->style & WS_VISIBLE)) {
    // The flag is written before the call below, which can send messages and leave the window
    // pointer stale.
    window->hiddenWithOwner = true;
    SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0, kQuiet | SWP_HIDEWINDOW);
  } else if (status == SW_PARENTOPENING && shown && window->hiddenWithOwner) {
    window->hiddenWithOwner = false;
    SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0, kQuiet | SWP_SHOWWINDOW);
  }
  return 0;
}

}  // namespace quenkar::layer
