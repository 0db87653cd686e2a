// SetWindowPos, MoveWindow and BringWindowToTop: normalise the request, WM_WINDOWPOSCHANGING,
// WM_NCCALCSIZE, apply, invalidate, activate, and WM_WINDOWPOSCHANGED only when something
// changed, with the final state in its WINDOWPOS.
#include "platform/user32/windows/set_window_pos.h"
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/paint/begin_paint.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/user32/windows/z_order.h"

namespace quenkar::layer {

namespace {

// Turns the parts of a request that would change nothing into SWP_NO flags, so the later steps
// need only look at the flags. For a 100 by 50 window at (10, 20), a request for (10, 20) and 100
// by 80 gains SWP_NOMOVE but still sizes.
void Normalize(const Window& window, WINDOWPOS& pos, PositionCause cause) {
  if (pos.cx < 0) pos.cx = 0;
  if (pos.cy < 0) pos.cy = 0;
  // A minimised window keeps its size: only minimising and restoring change it.
  if ((window.style & WS_MINIMIZE) && !cause.stateChanged) pos.flags |= SWP_NOSIZE;
  const RECT& r = window.windowRect;
  if (!(pos.flags & SWP_NOSIZE) && pos.cx == Width(r) && pos.cy == Height(r))
    pos.flags |= SWP_NOSIZE;
  if (!(pos.flags & SWP_NOMOVE) && pos.x == r.left && pos.y == r.top) pos.flags |= SWP_NOMOVE;
  // SWP_SHOWWINDOW stays on a visible window, as Windows reports it, but shows nothing again.
  const bool visible = window.style & WS_VISIBLE;
  // Show and hide never both survive: with both set, a visible window drops the show and is
  // hidden, while a hidden one drops the hide and is shown.
  const bool both = (pos.flags & SWP_SHOWWINDOW) && (pos.flags & SWP_HIDEWINDOW);
  if (visible && both) pos.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
  if (!visible) pos.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
  if (!(pos.flags & SWP_NOZORDER) && (!IsValidInsertAfter(window, pos.hwndInsertAfter) ||
                                      IsSamePlace(window, pos.hwndInsertAfter)))
    pos.flags |= SWP_NOZORDER;
}

// The move is applied before the size, so the new extent is measured from the new corner: {10, 20,
// 110, 70} moved to (30, 40) and sized 200 by 50 gives {30, 40, 230, 90}.
RECT NewWindowRect(const Window& window, const WINDOWPOS& pos) {
  RECT r = window.windowRect;
  if (!(pos.flags & SWP_NOMOVE)) r = Offset(r, pos.x - r.left, pos.y - r.top);
  if (!(pos.flags & SWP_NOSIZE)) {
    // Added in 64 bits, since a large cx on a large left edge would overflow a LONG.
    r.right = static_cast<LONG>(static_cast<long long>(r.left) + pos.cx);
    r.bottom = static_cast<LONG>(static_cast<long long>(r.top) + pos.cy);
  }
  return r;
}

// What the window's parent shows again where the window no longer covers it.
void InvalidateUncovered(const Window& window, const RECT& oldRect, bool stillVisible) {
  // With no parent window to be found, as at top level, nothing is invalidated. Otherwise the old
  // rectangle less the current one is: {0, 0, 100, 100} moved 20 to the right uncovers {0, 0, 20,
  // 100}.
  Window* parent = FindWindowObject(window.parent);
  if (!parent) return;
  Region uncovered(oldRect);
  if (stillVisible) uncovered.Subtract(window.windowRect);
  InvalidateArea(*parent, &uncovered, true, false, ChildScope::None);
}

// Expects the new rectangles and visibility to be in `window` already, with the old ones passed in
// for comparison. Hiding drops the window's own paint state, showing invalidates it whole, and a
// window that stays visible goes through the finer cases below.
void InvalidateAfterChange(Window& window, const RECT& oldWindow, const RECT& oldClient, UINT flags,
                           bool shown, bool hidden) {
  if (hidden) {
    ClearPaintState(window.handle);
    InvalidateUncovered(window, oldWindow, false);
    return;
  }
  if (shown) {
    InvalidateArea(window, nullptr, true, true, ChildScope::All);
    return;
  }
  if (!(window.style & WS_VISIBLE)) return;
  const bool moved = !(flags & SWP_NOMOVE), sized = !(flags & SWP_NOSIZE);
  // Noted before the early return, so a frame change is kept even when the window neither moved
  // nor changed size.
  if (flags & SWP_FRAMECHANGED) window.framePending = true;
  if (!moved && !sized) return;
  const UINT classStyle = window.windowClass ? window.windowClass->style : 0;
  const bool widthChanged = Width(oldClient) != Width(window.clientRect);
  const bool heightChanged = Height(oldClient) != Height(window.clientRect);
  // Everything is redrawn when the caller gave up the old pixels, when the class asks for it on a
  // change in that dimension, or when a child window moved.
  const bool redrawAll = (flags & SWP_NOCOPYBITS) || (widthChanged && (classStyle & CS_HREDRAW)) ||
                         (heightChanged && (classStyle & CS_VREDRAW)) ||
                         (moved && !IsTopLevel(window));
  if (redrawAll) {
    InvalidateArea(window, nullptr, true, true, ChildScope::All);
  } else if (widthChanged || heightChanged) {
    // Only the newly gained client area is invalidated: growing from 100 by 50 to 120 by 50 leaves
    // a strip 20 wide at the right, and shrinking leaves an empty region.
    Region strips(LocalClientRect(window));
    strips.Subtract(RECT{0, 0, Width(oldClient), Height(oldClient)});
    InvalidateArea(window, &strips, true, sized, ChildScope::Default);
  }
  InvalidateUncovered(window, oldWindow, true);
}

// Short of memory for the DC, the background waits for BeginPaint, which erases it then.
void EraseSubtree(HWND root) {
  FailWhenMemoryRunsOut(false, [&] {
    for (HWND hwnd : SubtreePreOrder(root)) {
      // The root is checked before each step, because erasing may run a procedure that destroys it
      // and so ends the walk.
      if (!FindWindowObject(root)) break;
      EraseNow(hwnd);
    }
    return true;
  });
}

// A hidden window gives up activation and the focus.
void AfterHide(HWND hwnd) {
  WindowState& state = User32().windows;
  // Activation is passed on first, and the window is looked up only afterwards because that step
  // may run procedures. Focus held anywhere in the hidden subtree then goes to the parent of a
  // child window, or is removed.
  if (state.active == hwnd) PassActivationOn(hwnd, false);
  Window* window = FindWindowObject(hwnd);
  if (!window || !IsSelfOrDescendant(FindWindowObject(state.focus), hwnd)) return;
  if (!IsTopLevel(*window) && FindWindowObject(window->parent)) {
    SetFocusUntraced(window->parent);
  } else {
    RemoveFocusFrom(hwnd);
  }
}

}  // namespace

// Carries a request through in a fixed order: normalise, ask the window, compute, store, redraw,
// activate, report. Until the rectangles are stored, a window destroyed by a procedure gives
// FALSE; after that the change has been made, and the same event gives TRUE.
BOOL PositionWindow(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                    PositionCause cause) {
  const bool stateChanged = cause.stateChanged;
  Window* window = ValidWindow(hwnd);
  if (!window) return FALSE;
  if (hwnd == User32().windows.desktop) return Fail(ERROR_ACCESS_DENIED, FALSE);

  // An insert-after that is no window fails; a window that is no sibling leaves the order alone.
  if (!(flags & SWP_NOZORDER) && !IsSpecialInsertAfter(insertAfter) &&
      !FindWindowObject(insertAfter))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags | (stateChanged ? SWP_STATECHANGED : 0u)};
  Normalize(*window, pos, cause);
  if (!(pos.flags & SWP_NOSENDCHANGING)) {
    window = SendAndRefind(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!window) return FALSE;
    // The procedure was free to edit the whole structure, so the handle is put back and the
    // request normalised a second time.
    pos.hwnd = hwnd;
    Normalize(*window, pos, cause);
  }

  // Read only after WM_WINDOWPOSCHANGING, whose handler may itself have moved the window. The
  // later tests for what changed compare against these values.
  const RECT oldWindow = window->windowRect, oldClient = window->clientRect;
  const HWND oldAbove = WindowAbove(*window);
  const bool wasVisible = window->style & WS_VISIBLE;
  const RECT newWindow = NewWindowRect(*window, pos);
  RECT newClient;
  if (!(pos.flags & SWP_NOSIZE) || (pos.flags & SWP_FRAMECHANGED)) {
    // The WINDOWPOS handed with WM_NCCALCSIZE holds the new rectangle whatever the flags.
    pos.x = newWindow.left;
    pos.y = newWindow.top;
    pos.cx = Width(newWindow);
    pos.cy = Height(newWindow);
    // rgrc[0] goes in as the new window rectangle and comes back as the new client rectangle; the
    // other two are the old window and client rectangles.
    NCCALCSIZE_PARAMS params{{newWindow, oldWindow, oldClient}, &pos};
    window = SendAndRefind(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!window) return FALSE;
    newClient = params.rgrc[0];
  } else {
    // With the size and frame unchanged, the client area shifts with the window: a window going
    // from left 10 to 30 takes its client edge from 14 to 34.
    newClient = Offset(oldClient, newWindow.left - oldWindow.left, newWindow.top - oldWindow.top);
  }

  window->windowRect = newWindow;
  window->clientRect = newClient;
  if (!(pos.flags & SWP_NOZORDER))
    PlaceInZOrder(*window, pos.hwndInsertAfter, !(pos.flags & SWP_NOOWNERZORDER));
  // SWP_SHOWWINDOW may remain set for a window that was already visible, so the earlier visibility
  // decides whether this is a real showing.
  const bool shown = (pos.flags & SWP_SHOWWINDOW) && !wasVisible;
  const bool hidden = pos.flags & SWP_HIDEWINDOW;
  if (shown) window->style |= WS_VISIBLE;
  if (hidden) window->style &= ~static_cast<DWORD>(WS_VISIBLE);
  const bool rectChanged = !(newWindow == oldWindow);
  // The rectangle reaches the display before the visibility does, so a window shown and moved in
  // one call appears at its new place.
  if (rectChanged) UpdateOnDisplay(*window);
  if (shown || hidden) ShowOnDisplay(*window, shown);
  if (!(pos.flags & SWP_NOREDRAW)) {
    InvalidateAfterChange(*window, oldWindow, oldClient, pos.flags, shown, hidden);
    // A window coming into view has its frame and background drawn before anything else.
    if (shown) EraseSubtree(hwnd);
    // Erasing may have run procedures, so the old pointer is not reused.
    window = Refind(hwnd);
    if (!window) return TRUE;
  }

  // Activation, of a hidden window too, happens inside the change, before WM_WINDOWPOSCHANGED.
  if (!(pos.flags & SWP_NOACTIVATE)) {
    // A top-level window that is already active is not activated again, while a child gets
    // WM_CHILDACTIVATE on each call that allows activation.
    if (IsTopLevel(*window)) {
      if (User32().windows.active != hwnd) Activate(hwnd, cause.clickActivate, false);
    } else {
      SendMessageA(hwnd, WM_CHILDACTIVATE, 0, 0);
    }
    window = Refind(hwnd);
    if (!window) return TRUE;
  }

  const bool clientMoved = newClient.left != oldClient.left || newClient.top != oldClient.top;
  const bool clientSized =
      Width(newClient) != Width(oldClient) || Height(newClient) != Height(oldClient);
  // The order counts as changed when a different window now lies directly above.
  const bool zChanged = WindowAbove(*window) != oldAbove;
  if (rectChanged || clientMoved || clientSized || zChanged || stateChanged ||
      (pos.flags & SWP_FRAMECHANGED) || shown || hidden) {
    // Position, size and neighbour are read from the window again, since activation may have
    // changed them after they were stored.
    WINDOWPOS final{hwnd,
                    WindowAbove(*window),
                    static_cast<int>(window->windowRect.left),
                    static_cast<int>(window->windowRect.top),
                    static_cast<int>(Width(window->windowRect)),
                    static_cast<int>(Height(window->windowRect)),
                    pos.flags | (clientMoved ? 0u : SWP_NOCLIENTMOVE) |
                        (clientSized || stateChanged ? 0u : SWP_NOCLIENTSIZE)};
    // The handler may position the same window again, and that nested call sets these reports for
    // itself. Restoring them on the way out gives the outer handler its own values back.
    const bool savedMoved = window->clientMovedReport, savedSized = window->clientSizedReport;
    window->clientMovedReport = clientMoved;
    window->clientSizedReport = clientSized || stateChanged;
    window = SendAndRefind(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&final));
    if (!window) return TRUE;
    window->clientMovedReport = savedMoved;
    window->clientSizedReport = savedSized;
  }
  // Activation and focus move on only after the window has been told that it is hidden.
  if (hidden) AfterHide(hwnd);
  return TRUE;
}

BOOL SetWindowPosUntraced(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return PositionWindow(hwnd, insertAfter, x, y, cx, cy, flags);
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                         UINT uFlags) {
  const JournalledEntryCall entryCall(hWnd, "SetWindowPos", hWnd, hWndInsertAfter, X, Y, cx, cy,
                                      uFlags);
  return SetWindowPosUntraced(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags);
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  const JournalledEntryCall entryCall(hWnd, "MoveWindow", hWnd, X, Y, nWidth, nHeight, bRepaint);
  // SWP_NOZORDER matters here: the null insert-after passed below equals HWND_TOP and would
  // otherwise raise the window.
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW);
  return SetWindowPosUntraced(hWnd, nullptr, X, Y, nWidth, nHeight, flags);
}

BOOL WINAPI BringWindowToTop(HWND hWnd) {
  const JournalledEntryCall entryCall(hWnd, "BringWindowToTop", hWnd);
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  // SWP_NOACTIVATE is left out on purpose, so a top-level window is activated by this call. For a
  // child, the code below activates its top-level ancestor unless that is already active.
  if (!SetWindowPosUntraced(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)) return FALSE;
  window = Refind(hWnd);
  if (window && !IsTopLevel(*window)) {
    Window* top = TopLevelAncestor(window);
    if (top && User32().windows.active != top->handle) Activate(top->handle, false, true);
  }
  return TRUE;
}
}
