// SetParent: moves a window under another parent (or the desktop) keeping its rectangle's
// numbers and its styles; a visible window is hidden for the move and shown again without
// activation.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/paint/update_region.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/desktop_window.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/user32/windows/z_order.h"

namespace quenkar::layer {

namespace {

// Moves the window from one sibling list to another. The removal comes before the parent changes,
// because afterwards WithSiblings works on the new parent's list.
void Relink(Window& window, HWND newParent) {
  WithSiblings(window, [&](auto& list) { RemoveFromList(list, window.handle); });
  const bool wasTopLevel = IsTopLevel(window);
  window.parent = newParent;
  // The topmost style counts only at top level, and IsTopLevel is asked here with the new parent
  // already in place.
  const bool topmost = IsTopLevel(window) && (window.exStyle & WS_EX_TOPMOST);
  WithSiblings(window, [&](auto& siblings) {
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(TopPlace(siblings, topmost)),
                    window.handle);
  });
  // Only a change of level touches the display: a window becoming a child is detached, and one
  // becoming top-level is attached with its current visibility.
  if (wasTopLevel && !IsTopLevel(window)) DetachFromDisplay(window);
  if (!wasTopLevel && IsTopLevel(window)) {
    AttachToDisplay(window);
    ShowOnDisplay(window, window.style & WS_VISIBLE);
  }
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) try {
  const JournalledEntryCall entryCall(hWndChild, "SetParent", hWndChild, hWndNewParent);
  Window* window = ValidWindow(hWndChild);
  if (!window) return nullptr;
  WindowState& state = User32().windows;
  if (hWndChild == state.desktop || window->beingDestroyed)
    return Fail(ERROR_INVALID_PARAMETER, HWND{});
  const HWND newParent = WithoutDesktop(hWndNewParent);
  // A null parent here means top level, so there is nothing to validate.
  if (newParent) {
    const Window* parent = ValidWindow(newParent);
    if (!parent) return nullptr;
    // A window placed under itself or its own descendant would close a loop in the parent chain,
    // and walks up that chain would not end.
    if (IsSelfOrDescendant(parent, hWndChild) || parent->beingDestroyed)
      return Fail(ERROR_INVALID_PARAMETER, HWND{});
  }
  // A top-level window stores a null parent, but the caller is given the desktop's handle instead.
  const HWND previous = window->parent ? window->parent : DesktopWindow();
  if (newParent == window->parent) return previous;

  const bool wasVisible = window->style & WS_VISIBLE;
  if (wasVisible) {
    SendMessageA(hWndChild, WM_SHOWWINDOW, FALSE, 0);
    // The procedure may destroy the window during any of these messages; the call then stops and
    // still returns the previous parent.
    if (!FindWindowObject(hWndChild)) return previous;
    SetWindowPosUntraced(hWndChild, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    window = Refind(hWndChild);
    if (!window) return previous;
  }
  Relink(*window, newParent);
  if (wasVisible) {
    SendMessageA(hWndChild, WM_SHOWWINDOW, TRUE, 0);
    if (!FindWindowObject(hWndChild)) return previous;
    SetWindowPosUntraced(hWndChild, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return previous;
} catch (...) {
  return FailForLackOfMemory(HWND{});
}
}
