// SC_MOVE and SC_SIZE: the interactive move and size loops, between WM_ENTERSIZEMOVE and
// WM_EXITSIZEMOVE. Each mouse move places the window through SetWindowPos with full messages,
// so WM_WINDOWPOSCHANGING's default processing keeps the size within the tracking limits.
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/input/mouse_tracking.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

constexpr UINT kLoopFlags = SWP_NOZORDER | SWP_NOACTIVATE;

// The sizing code's edges: which sides follow the cursor.
struct Edges {
  bool left, top, right, bottom;
};

Edges EdgesOf(int code) {
  switch (code) {
    case 1:
      return {true, false, false, false};
    case 2:
      return {false, false, true, false};
    case 3:
      return {false, true, false, false};
    case 4:
      return {true, true, false, false};
    case 5:
      return {false, true, true, false};
    case 6:
      return {false, false, false, true};
    case 7:
      return {true, false, false, true};
    case 8:
      return {false, false, true, true};
    default:
      return {false, false, false, false};
  }
}

void RunLoop(HWND hwnd, POINT start, const std::function<void(const RECT&, POINT)>& apply) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || (window->style & (WS_MAXIMIZE | WS_MINIMIZE))) return;
  const RECT origin = window->windowRect;
  SendMessageA(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  if (!FindWindowObject(hwnd)) return;
  TrackMouse(hwnd, start, [&](POINT p) {
    if (FindWindowObject(hwnd)) apply(origin, {p.x - start.x, p.y - start.y});
  });
  if (FindWindowObject(hwnd)) SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

void RunMoveLoop(HWND hwnd, POINT start) {
  RunLoop(hwnd, start, [hwnd](const RECT& origin, POINT delta) {
    SetWindowPosUntraced(hwnd, nullptr, origin.left + delta.x, origin.top + delta.y, 0, 0,
                         kLoopFlags | SWP_NOSIZE);
  });
}

void RunSizeLoop(HWND hwnd, int code, POINT start) {
  const Edges edges = EdgesOf(code);
  RunLoop(hwnd, start, [hwnd, edges](const RECT& origin, POINT delta) {
    RECT r = origin;
    if (edges.left) r.left += delta.x;
    if (edges.right) r.right += delta.x;
    if (edges.top) r.top += delta.y;
    if (edges.bottom) r.bottom += delta.y;
    SetWindowPosUntraced(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         kLoopFlags);
  });
}

}  // namespace quenkar::layer
