// The activation sequence and SetActiveWindow/GetActiveWindow: WM_NCACTIVATE and WM_ACTIVATE
// to the window losing activation, WM_ACTIVATEAPP when the thread gains or loses it, then
// WM_NCACTIVATE and WM_ACTIVATE to the window gaining it (whose default processing takes the
// focus).
#include "platform/user32/input/activation.h"

#include "platform/core/call_trace.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/set_window_pos.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// Packs the state in the low word and the minimised flag in the high word: WA_CLICKACTIVE (2) for
// a minimised window gives 0x00010002. A null window counts as not minimised.
WPARAM ActivateParam(WORD state, const Window* window) {
  const bool minimised = window && (window->style & WS_MINIMIZE);
  return MAKEWPARAM(state, minimised ? 1 : 0);
}

// Handlers may create or destroy windows, so the loop runs over a copy of the list and skips
// handles that have died since.
void TellThreadWindows(BOOL activated) {
  const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
  for (HWND hwnd : snapshot) {
    if (FindWindowObject(hwnd)) SendMessageA(hwnd, WM_ACTIVATEAPP, activated, 0);
  }
}

// Accepts null, so callers can pass a lookup result straight in. A minimised window passes;
// callers that don't want one test for it themselves.
bool CanTakeActivation(const Window* window, HWND leaving) {
  return window && window->handle != leaving && !window->beingDestroyed && IsTopLevel(*window) &&
         (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED) &&
         !(window->exStyle & WS_EX_NOACTIVATE);
}

}  // namespace

// Each message sent here can run code that destroys windows or moves the activation again, so
// handles are looked up afresh after each send and no Window pointer is kept across one.
void Activate(HWND target, bool clickActivate, bool raise) {
  WindowState& state = User32().windows;
  const HWND previous = state.active;
  if (previous == target) return;
  // Raising activates from inside the z-order change, as SetWindowPos does.
  if (target && raise) {
    PositionWindow(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE,
                   {.clickActivate = clickActivate});
    // The z-order change has normally done the whole sequence by now. The rest runs only if the
    // target still exists and did not become active.
    if (state.active == target || !FindWindowObject(target)) return;
  }
  if (const Window* old = FindWindowObject(previous)) {
    // FALSE from WM_NCACTIVATE refuses the change and `previous` stays active, unless it was
    // destroyed while handling the message.
    if (!SendMessageA(previous, WM_NCACTIVATE, FALSE, 0) && FindWindowObject(previous)) return;
    old = Refind(previous);
    if (old)
      SendMessageA(previous, WM_ACTIVATE, ActivateParam(WA_INACTIVE, old),
                   reinterpret_cast<LPARAM>(target));
  }
  // The handlers above may have activated some other window. While `previous` exists, such a
  // choice is not cleared here.
  if (!FindWindowObject(previous) || state.active == previous) state.active = nullptr;
  if (!target || !FindWindowObject(target)) {
    // Activation ends without a successor: the focus goes first, then the thread hears
    // WM_ACTIVATEAPP. If nothing was active before, there is nobody to tell.
    if (previous) {
      RemoveFocusFrom(previous);
      TellThreadWindows(FALSE);
    }
    return;
  }
  // Sent only when the thread had no active window; a move between two of its windows sends no
  // WM_ACTIVATEAPP. The target is looked up afterwards because these handlers may destroy it.
  if (!previous) TellThreadWindows(TRUE);
  const Window* next = FindWindowObject(target);
  if (!next) return;
  // Set before the messages, so a SetFocus made while handling WM_ACTIVATE finds its top-level
  // window already active and does not start a second activation.
  state.active = target;
  ActivateOnDisplay(*next);
  next = SendAndRefind(target, WM_NCACTIVATE, TRUE, 0);
  if (!next) return;
  SendMessageA(target, WM_ACTIVATE, ActivateParam(clickActivate ? WA_CLICKACTIVE : WA_ACTIVE, next),
               reinterpret_cast<LPARAM>(previous));
  // Clears a focus the target did not take over. If it has already moved out of the old window's
  // subtree, this does nothing.
  if (previous && previous != target) RemoveFocusFrom(previous);
}

void PassActivationOn(HWND leaving, bool keepWhenAlone) {
  const Window* window = FindWindowObject(leaving);
  HWND next = nullptr;
  if (window) {
    // The owner is tried first and may be minimised, whereas the search below passes over
    // minimised windows.
    const Window* owner = FindWindowObject(window->owner);
    if (CanTakeActivation(owner, leaving)) next = owner->handle;
  }
  if (!next) {
    for (HWND hwnd : User32().windows.topLevel) {
      const Window* candidate = FindWindowObject(hwnd);
      // Windows inside or owned by `leaving` are skipped, as they would be poor successors to a
      // window that is going away.
      if (CanTakeActivation(candidate, leaving) && !(candidate->style & WS_MINIMIZE) &&
          !IsSelfOrDescendant(candidate, leaving) && candidate->owner != leaving) {
        next = hwnd;
        break;
      }
    }
  }
  if (!next && keepWhenAlone) {
    // The active window is left as it is; only the focus is taken from its subtree.
    RemoveFocusFrom(leaving);
    return;
  }
  // With no successor this becomes Activate(nullptr), which ends the activation.
  Activate(next, false, next != nullptr);
}

// A disabled window keeps the activation with the enabled window it owns (its modal dialog).
HWND ActivatableFor(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return nullptr;
  if (!(window->style & WS_DISABLED)) return hwnd;
  // Takes the first visible, enabled window in list order and looks one level of ownership deep:
  // an owned window that is itself disabled is not followed to its own dialog.
  for (HWND candidate : User32().windows.topLevel) {
    const Window* owned = FindWindowObject(candidate);
    if (owned && owned->owner == hwnd && (owned->style & WS_VISIBLE) &&
        !(owned->style & WS_DISABLED)) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HWND WINAPI GetActiveWindow() {
  const EntryCall entryCall("GetActiveWindow");
  return User32().windows.active;
}

// There is no separate foreground state: the answer is the same field GetActiveWindow reads.
HWND WINAPI GetForegroundWindow() {
  const EntryCall entryCall("GetForegroundWindow");
  return User32().windows.active;
}

HWND WINAPI SetActiveWindow(HWND hWnd) {
  const JournalledEntryCall entryCall(hWnd, "SetActiveWindow", hWnd);
  WindowState& state = User32().windows;
  const HWND previous = state.active;
  if (!hWnd) {
    Activate(nullptr, false, false);
    return previous;
  }
  Window* window = ValidThreadWindow(hWnd);
  if (!window || hWnd == state.desktop) return nullptr;
  // A child window stands for its top-level ancestor, which is what becomes active.
  window = TopLevelAncestor(window);
  if (window->beingDestroyed) return nullptr;
  Activate(window->handle, false, true);
  // The handle read before the call is returned even if a handler refused the change.
  return previous;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd) {
  const EntryCall entryCall("SetForegroundWindow", hWnd);
  Window* window = FindWindowObject(hWnd);
  if (!window || hWnd == User32().windows.desktop) return FALSE;
  Activate(TopLevelAncestor(window)->handle, false, true);
  return TRUE;
}
}
