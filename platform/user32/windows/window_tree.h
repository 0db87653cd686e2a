// Walking the window tree: parents, siblings, ancestors and coordinate origins.
#pragma once

#include <vector>

#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

inline bool IsTopLevel(const Window& window) {
  return window.parent == nullptr;
}

// Calls `f` with the list `window` sits in, topmost first: its parent's children or the
// top-level list, and returns what `f` returns.
template <class F>
decltype(auto) WithSiblings(const Window& window, F&& f) {
  if (Window* parent = FindWindowObject(window.parent)) return f(parent->children);
  return f(User32().windows.topLevel);
}

// The top-level window that `window` lies in (itself when top-level).
Window* TopLevelAncestor(Window* window);

// True when `window` is `ancestor` or lies below it through parent links.
bool IsSelfOrDescendant(const Window* window, HWND ancestor);

// Screen position of the origin of the coordinates `window`'s rectangles are kept in: its
// parent's client area, (0, 0) for a top-level window.
POINT ParentClientOrigin(const Window& window);

// Screen position of `window`'s client area.
POINT ClientOriginOnScreen(const Window& window);

// Every window of the subtree of `root` (root included): parents before their children, children
// top to bottom; or the reverse of that nesting, each window after its children.
std::vector<HWND> SubtreePreOrder(HWND root);
std::vector<HWND> SubtreePostOrder(HWND root);

// True when `window` and every ancestor have WS_VISIBLE.
bool IsVisibleOnScreen(const Window& window);

// A parent argument from the API: null and the desktop both mean no parent.
HWND WithoutDesktop(HWND hwnd);

}  // namespace quenkar::layer
