// SetFocus and GetFocus: WM_KILLFOCUS to the window losing the focus, WM_SETFOCUS to the one
// gaining it, activating its top-level window first.
#include "platform/user32/input/focus.h"

#include "platform/core/call_trace.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// Walks from the window up through its parents: one disabled or minimised ancestor is enough to
// refuse the focus to everything below it.
bool AcceptsFocus(const Window& window) {
  for (const Window* w = &window; w; w = FindWindowObject(w->parent)) {
    if (w->style & (WS_DISABLED | WS_MINIMIZE)) return false;
  }
  return true;
}

}  // namespace

void RemoveFocusFrom(HWND root) {
  WindowState& state = User32().windows;
  const HWND focus = state.focus;
  if (!focus || !IsSelfOrDescendant(FindWindowObject(focus), root)) return;
  // Cleared before the send, so a nested call from the WM_KILLFOCUS handler finds no focus left to
  // remove.
  state.focus = nullptr;
  SendMessageA(focus, WM_KILLFOCUS, 0, 0);
}

HWND SetFocusUntraced(HWND hwnd) {
  WindowState& state = User32().windows;
  const HWND previous = state.focus;
  if (!hwnd) {
    if (previous) {
      state.focus = nullptr;
      SendMessageA(previous, WM_KILLFOCUS, 0, 0);
    }
    return previous;
  }
  Window* window = ValidThreadWindow(hwnd);
  if (!window || hwnd == state.desktop || window->beingDestroyed || !AcceptsFocus(*window))
    return nullptr;
  if (state.focus == hwnd) return hwnd;

  Window* top = TopLevelAncestor(window);
  if (state.active != top->handle) {
    Activate(top->handle, false, true);
    // Activation runs window procedures, so the window may be gone, or may have been given the
    // focus already, in which case the messages must not be repeated.
    window = Refind(hwnd);
    if (!window) return nullptr;
    if (state.focus == hwnd) return previous;
  }
  // Read again because activation may have moved the focus, for example to the top-level window.
  // That window then gets WM_KILLFOCUS, while the caller still receives `previous`.
  const HWND losing = state.focus;
  if (losing) {
    SendMessageA(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (!FindWindowObject(hwnd)) return nullptr;
  }
  // During WM_KILLFOCUS GetFocus still names the loser; from here on, and so during WM_SETFOCUS,
  // it names the new window.
  state.focus = hwnd;
  SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
  return previous;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HWND WINAPI SetFocus(HWND hWnd) {
  const JournalledEntryCall entryCall(hWnd, "SetFocus", hWnd);
  return SetFocusUntraced(hWnd);
}

HWND WINAPI GetFocus() {
  const EntryCall entryCall("GetFocus");
  return User32().windows.focus;
}
}
