// ShowWindow: showing and hiding with WM_SHOWWINDOW, minimising, maximising and restoring, and
// the WM_SIZE/WM_MOVE an overlapped window still owes from its creation.
#include "platform/core/call_trace.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/iconic_arrangement.h"
#include "platform/user32/windows/set_window_pos.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// Carries out the ShowWindow commands as messages, style-bit changes and position changes.
// ShowWindowUntraced checks the handle and picks Hide, Show, Minimize, Maximize or Restore; the
// last three meet in ChangeState, which swaps the state bits and then calls PositionWindow.
// Messages run program code that may destroy the window, so after a send the code looks the handle
// up again instead of keeping its old pointer. Activation tells Minimize whether to hand
// activation to another window (Activate), have the minimised window active (Keep) or leave it
// alone (None); elsewhere only Activate activates.
enum class Activation { Activate, Keep, None };

// With these two flags the zero position and size that Hide and Show pass are ignored.
constexpr UINT kShowFlags = SWP_NOSIZE | SWP_NOMOVE;

// Minimised is tested first, so it wins should a style carry both bits.
UINT SizeType(const Window& window) {
  if (window.style & WS_MINIMIZE) return SIZE_MINIMIZED;
  if (window.style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// The WM_SIZE and WM_MOVE an overlapped window receives when first shown.
void SendPendingSizeMessages(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  // A hidden window keeps its flag, so the messages stay owed until a later call finds it visible.
  if (!window || !window->sizeMessagesPending || !(window->style & WS_VISIBLE)) return;
  // Cleared before sending: a WM_SIZE handler that calls ShowWindow again would otherwise get the
  // same messages a second time.
  window->sizeMessagesPending = false;
  window = SendAndRefind(hwnd, WM_SIZE, SizeType(*window),
                         MAKELPARAM(Width(window->clientRect), Height(window->clientRect)));
  if (!window) return;
  // Reads the window found after WM_SIZE, so a move made by that handler is already in the
  // reported position.
  SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(window->clientRect.left, window->clientRect.top));
}

// An object can still be found after its window is marked destroyed, so both conditions count as
// dead.
bool Alive(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  return window && !window->destroyed;
}

BOOL Hide(HWND hwnd) {
  SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
  // The handler destroyed the window. The answer is still TRUE, because the caller comes here only
  // for a window that was visible.
  if (!Alive(hwnd)) return TRUE;
  SetWindowPosUntraced(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | kShowFlags | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL Show(HWND hwnd, Activation activation) {
  Window* window = FindWindowObject(hwnd);
  const bool wasVisible = window->style & WS_VISIBLE;
  if (!wasVisible) {
    window = SendAndRefind(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!window) return FALSE;
    // Worked out after WM_SHOWWINDOW, from the refound window. A child is never activated, and
    // without activation the z-order stays too, which makes HWND_TOP matter only when activating.
    const bool activate = activation == Activation::Activate && IsTopLevel(*window);
    SetWindowPosUntraced(
        hwnd, HWND_TOP, 0, 0, 0, 0,
        SWP_SHOWWINDOW | kShowFlags | (activate ? 0 : SWP_NOACTIVATE | SWP_NOZORDER));
  }
  // Reached for an already visible window as well, for which it is the only thing Show does.
  SendPendingSizeMessages(hwnd);
  return wasVisible;
}

// Hides or shows again the visible owned windows of `owner` around a minimise and restore.
void NotifyOwnedWindows(HWND owner, bool opening) {
  // Handlers may create, destroy or reorder top-level windows, so the loop walks a copy and looks
  // each handle up again.
  const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
  for (HWND hwnd : snapshot) {
    const Window* window = FindWindowObject(hwnd);
    if (!window || window->owner != owner) continue;
    // Only windows marked as hidden by the owner's minimise are told to open; one the program hid
    // itself stays hidden.
    if (opening && window->hiddenWithOwner) {
      SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
    } else if (!opening && (window->style & WS_VISIBLE)) {
      SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
    }
  }
}

// Moves the window into `state` (WS_MINIMIZE, WS_MAXIMIZE or 0) at `rect`.
void ChangeState(HWND hwnd, DWORD state, const RECT& rect, Activation activation) {
  Window* window = FindWindowObject(hwnd);
  const bool wasVisible = window->style & WS_VISIBLE;
  if (!wasVisible) {
    window = SendAndRefind(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!window) return;
  }
  const bool wasMinimized = window->style & WS_MINIMIZE;
  // Saved only when leaving the normal state, and before the bits change. A window at 100,100 that
  // is maximised and then minimised keeps 100,100 here, not the maximised rectangle.
  if (!(window->style & (WS_MINIMIZE | WS_MAXIMIZE))) window->normalRect = window->windowRect;
  window->style = (window->style & ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE)) | state;
  // Minimising never activates at this point; Minimize settles activation once the state has
  // changed.
  const bool activate =
      activation == Activation::Activate && IsTopLevel(*window) && state != WS_MINIMIZE;
  const UINT flags = SWP_FRAMECHANGED | (wasVisible ? 0 : SWP_SHOWWINDOW) |
                     (activate ? 0 : SWP_NOACTIVATE | SWP_NOZORDER);
  PositionWindow(hwnd, HWND_TOP, rect.left, rect.top, Width(rect), Height(rect), flags,
                 {.stateChanged = true});
  // A minimised window has nothing to paint but its caption; one that opens again repaints all
  // of itself.
  window = Refind(hwnd);
  if (!window) return;
  if (state == WS_MINIMIZE) {
    ClearPaintState(hwnd);
    // A wParam of 1 stands for the whole frame instead of an update region.
    if (IsTopLevel(*window)) SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  } else if (wasMinimized) {
    InvalidateArea(*window, nullptr, true, true, ChildScope::All);
  }
}

// A window that stayed active while minimised takes the focus back when it opens again.
void RegainFocus(HWND hwnd) {
  WindowState& state = User32().windows;
  const Window* window = FindWindowObject(hwnd);
  if (window && IsTopLevel(*window) && state.active == hwnd &&
      !IsSelfOrDescendant(FindWindowObject(state.focus), hwnd))
    SetFocusUntraced(hwnd);
}

BOOL Minimize(HWND hwnd, Activation activation) {
  const Window* window = FindWindowObject(hwnd);
  const bool wasVisible = window->style & WS_VISIBLE;
  if (window->style & WS_MINIMIZE) {
    // Already minimised: a hidden window is shown as it is, and activation and focus are not
    // touched.
    if (!wasVisible) Show(hwnd, Activation::None);
    return wasVisible;
  }
  ChangeState(hwnd, WS_MINIMIZE, IconicRect(*window), activation);
  window = Refind(hwnd);
  if (!window) return wasVisible;
  if (IsTopLevel(*window)) {
    // SW_MINIMIZE on the active window passes activation on, SW_SHOWMINIMIZED on an inactive one
    // activates it, and SW_SHOWMINNOACTIVE does neither.
    if (activation == Activation::Activate && User32().windows.active == hwnd) {
      PassActivationOn(hwnd, true);
    } else if (activation == Activation::Keep && User32().windows.active != hwnd) {
      Activate(hwnd, false, true);
    }
    RemoveFocusFrom(hwnd);
    NotifyOwnedWindows(hwnd, false);
  }
  SendPendingSizeMessages(hwnd);
  return wasVisible;
}

BOOL Maximize(HWND hwnd) {
  const bool wasVisible = FindWindowObject(hwnd)->style & WS_VISIBLE;
  const bool wasMinimized = FindWindowObject(hwnd)->style & WS_MINIMIZE;
  const MINMAXINFO info = QueryMinMaxInfo(hwnd);
  const Window* window = FindWindowObject(hwnd);
  if (!window) return wasVisible;
  if (window->style & WS_MAXIMIZE) return Show(hwnd, Activation::Activate);
  // The size is added to the position to get the far edges: position -8,-8 with size 1936x1056
  // gives right 1928 and bottom 1048.
  const RECT rect{info.ptMaxPosition.x, info.ptMaxPosition.y,
                  info.ptMaxPosition.x + info.ptMaxSize.x, info.ptMaxPosition.y + info.ptMaxSize.y};
  ChangeState(hwnd, WS_MAXIMIZE, rect, Activation::Activate);
  if (wasMinimized && FindWindowObject(hwnd)) {
    RegainFocus(hwnd);
    NotifyOwnedWindows(hwnd, true);
  }
  SendPendingSizeMessages(hwnd);
  return wasVisible;
}

BOOL Restore(HWND hwnd, Activation activation) {
  const Window* window = FindWindowObject(hwnd);
  const bool wasVisible = window->style & WS_VISIBLE;
  const bool wasMinimized = window->style & WS_MINIMIZE;
  if (!(window->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    Show(hwnd, activation);
    window = Refind(hwnd);
    // Show does nothing to activate a window that was already visible, so that case is handled
    // here.
    if (window && wasVisible && activation == Activation::Activate && IsTopLevel(*window))
      Activate(hwnd, false, true);
    return wasVisible;
  }
  // A zero answer to WM_QUERYOPEN refuses the opening, and the window stays minimised with nothing
  // changed.
  if (wasMinimized && !SendMessageA(hwnd, WM_QUERYOPEN, 0, 0)) return wasVisible;
  window = Refind(hwnd);
  if (!window) return wasVisible;
  ChangeState(hwnd, 0, window->normalRect, activation);
  if (wasMinimized && FindWindowObject(hwnd)) {
    if (activation == Activation::Activate) RegainFocus(hwnd);
    NotifyOwnedWindows(hwnd, true);
  }
  SendPendingSizeMessages(hwnd);
  return wasVisible;
}

}  // namespace

BOOL ShowWindowUntraced(HWND hwnd, int command) {
  Window* window = ValidWindow(hwnd);
  if (!window) return FALSE;
  if (hwnd == User32().windows.desktop) return FALSE;
  const bool wasVisible = window->style & WS_VISIBLE;
  switch (command) {
    case SW_HIDE:
      // Hiding a hidden window sends no message.
      return wasVisible ? Hide(hwnd) : FALSE;
    case SW_SHOW:
      return Show(hwnd, Activation::Activate);
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
      return Show(hwnd, Activation::None);
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      return Restore(hwnd, Activation::Activate);
    case SW_SHOWMAXIMIZED:
      return Maximize(hwnd);
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
      return Minimize(hwnd, Activation::Activate);
    case SW_SHOWMINIMIZED:
      return Minimize(hwnd, Activation::Keep);
    case SW_SHOWMINNOACTIVE:
      return Minimize(hwnd, Activation::None);
    default:
      return Fail(ERROR_INVALID_PARAMETER, FALSE);
  }
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  const JournalledEntryCall entryCall(hWnd, "ShowWindow", hWnd, nCmdShow);
  return ShowWindowUntraced(hWnd, nCmdShow);
}
}
