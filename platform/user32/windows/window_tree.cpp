// The window tree helpers and the Win32 queries over the tree: GetParent, GetWindow,
// GetAncestor, IsChild, GetDesktopWindow, EnumChildWindows, EnumWindows, GetDlgItem.
#include "platform/user32/windows/window_tree.h"
#include "platform/core/call_trace.h"

#include <algorithm>

#include "platform/core/out_of_memory.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/desktop_window.h"

namespace quenkar::layer {

// The result is null when `window` is null or when a parent handle on the way up no longer
// resolves.
Window* TopLevelAncestor(Window* window) {
  while (window && window->parent) window = FindWindowObject(window->parent);
  return window;
}

// The comparison comes before the step upwards, so a window matches its own handle. A null
// `window` gives false, which lets callers pass a lookup result unchecked.
bool IsSelfOrDescendant(const Window* window, HWND ancestor) {
  while (window) {
    if (window->handle == ancestor) return true;
    window = FindWindowObject(window->parent);
  }
  return false;
}

// This and ClientOriginOnScreen call each other, climbing one level per round until no parent is
// found. With a top-level client area at (104, 130) and a child's client area at (10, 20) inside
// it, the child's client origin is (114, 150).
POINT ParentClientOrigin(const Window& window) {
  if (const Window* parent = FindWindowObject(window.parent)) return ClientOriginOnScreen(*parent);
  return {0, 0};
}

POINT ClientOriginOnScreen(const Window& window) {
  const POINT origin = ParentClientOrigin(window);
  return {origin.x + window.clientRect.left, origin.y + window.clientRect.top};
}

namespace {

// For a root A with children B and C, topmost first, and D inside B, this order is A, B, D, C, and
// CollectPostOrder gives D, B, C, A. Handles that no longer resolve are left out with everything
// below them, so an unknown root yields an empty list.
void CollectPreOrder(HWND hwnd, std::vector<HWND>& out) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return;
  out.push_back(hwnd);
  for (HWND child : window->children) CollectPreOrder(child, out);
}

void CollectPostOrder(HWND hwnd, std::vector<HWND>& out) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return;
  for (HWND child : window->children) CollectPostOrder(child, out);
  out.push_back(hwnd);
}

}  // namespace

std::vector<HWND> SubtreePreOrder(HWND root) {
  std::vector<HWND> out;
  CollectPreOrder(root, out);
  return out;
}

std::vector<HWND> SubtreePostOrder(HWND root) {
  std::vector<HWND> out;
  CollectPostOrder(root, out);
  return out;
}

// One hidden ancestor is enough to make the window count as hidden, whatever its own WS_VISIBLE
// bit says.
bool IsVisibleOnScreen(const Window& window) {
  for (const Window* w = &window; w; w = FindWindowObject(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return true;
}

HWND WithoutDesktop(HWND hwnd) {
  return hwnd && hwnd == User32().windows.desktop ? nullptr : hwnd;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

namespace {

// Calls `proc` for each window of `snapshot` still alive; false when `proc` stopped it.
bool Enumerate(const std::vector<HWND>& snapshot, WNDENUMPROC proc, LPARAM lParam) {
  for (HWND hwnd : snapshot) {
    // `proc` may destroy windows later in the snapshot, so each handle is looked up again just
    // before its call.
    const Window* window = FindWindowObject(hwnd);
    if (!window || window->destroyed) continue;
    if (!proc(hwnd, lParam)) return false;
  }
  return true;
}

}  // namespace

extern "C" {

HWND WINAPI GetDesktopWindow() {
  const EntryCall entryCall("GetDesktopWindow");
  return DesktopWindow();
}

// By the style bits as they are now: a child's parent (the desktop for a child of the
// desktop), a pop-up's owner, nothing for an overlapped window.
HWND WINAPI GetParent(HWND hWnd) {
  const EntryCall entryCall("GetParent", hWnd);
  const Window* window = ValidWindow(hWnd);
  if (!window) return nullptr;
  // WS_CHILD is tested first, so a window that has both WS_CHILD and WS_POPUP reports its parent
  // and not its owner.
  if (window->style & WS_CHILD) return window->parent ? window->parent : DesktopWindow();
  if (window->style & WS_POPUP) return window->owner;
  return nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags) {
  const EntryCall entryCall("GetAncestor", hwnd, gaFlags);
  Window* window = ValidWindow(hwnd);
  if (!window) return nullptr;
  if (hwnd == User32().windows.desktop) return nullptr;
  switch (gaFlags) {
    case GA_PARENT:
      // Unlike GetParent, this ignores the style bits and never answers with an owner: a top-level
      // pop-up gets the desktop.
      return window->parent ? window->parent : DesktopWindow();
    case GA_ROOT:
      return TopLevelAncestor(window)->handle;
    case GA_ROOTOWNER: {  // up the chain GetParent walks, short of the desktop
      HWND root = TopLevelAncestor(window)->handle;
      // For a pop-up dialog owned by an overlapped main window, `root` starts as the dialog, moves
      // to the main window and stays there, since GetParent gives null for it. The desktop test is
      // needed because GetParent answers with the desktop for a top-level window that has
      // WS_CHILD.
      for (HWND up = GetParent(root); up && up != DesktopWindow(); up = GetParent(root)) root = up;
      return root;
    }
    default:
      return Fail(ERROR_INVALID_PARAMETER, HWND{});
  }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  const EntryCall entryCall("GetWindow", hWnd, uCmd);
  const Window* window = ValidWindow(hWnd);
  if (!window) return nullptr;
  // The desktop's children are the top-level list, not its own `children`. Other commands give
  // null for it without an error, as it has no siblings or owner.
  if (hWnd == User32().windows.desktop) {
    const auto& top = User32().windows.topLevel;
    return uCmd == GW_CHILD && !top.empty() ? top.front() : nullptr;
  }
  // The parameter is generic because WithSiblings passes either a parent's vector of children or
  // the top-level deque. Both run topmost first, so for siblings A, B, C the next window after B
  // is C, below it, and the previous one is A.
  const auto neighbour = [&](const auto& siblings) -> HWND {
    const auto place = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (uCmd) {
      case GW_HWNDFIRST:
        return siblings.front();
      case GW_HWNDLAST:
        return siblings.back();
      case GW_HWNDNEXT:
        return place + 1 < siblings.end() ? *(place + 1) : nullptr;
      // This is GW_HWNDPREV: the outer switch lets just the four sibling commands reach the
      // lambda.
      default:
        return place > siblings.begin() ? *(place - 1) : nullptr;
    }
  };
  switch (uCmd) {
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
      return WithSiblings(*window, neighbour);
    case GW_OWNER:
      return window->owner;
    case GW_CHILD:
      return window->children.empty() ? nullptr : window->children.front();
    case GW_ENABLEDPOPUP:
      return nullptr;
    default:
      return Fail(ERROR_INVALID_PARAMETER, HWND{});
  }
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  const EntryCall entryCall("IsChild", hWndParent, hWnd);
  const Window* window = FindWindowObject(hWnd);
  if (!window || !FindWindowObject(hWndParent) || hWndParent == hWnd) return FALSE;
  // The walk starts at the parent, so a window is not its own child, and a descendant at any depth
  // counts.
  return IsSelfOrDescendant(FindWindowObject(window->parent), hWndParent);
}

BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) try {
  const EntryCall entryCall("EnumChildWindows", hWndParent, lpEnumFunc, lParam);
  if (!lpEnumFunc) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  HWND parent = WithoutDesktop(hWndParent);
  // For null or the desktop just the top-level windows are enumerated, without their descendants;
  // for another parent the whole subtree is.
  if (!parent) return EnumWindows(lpEnumFunc, lParam);
  if (!ValidWindow(parent)) return FALSE;
  std::vector<HWND> snapshot = SubtreePreOrder(parent);
  // The pre-order list begins with the parent itself, which must not be reported. The list cannot
  // be empty here, because ValidWindow has just found the parent.
  snapshot.erase(snapshot.begin());
  return Enumerate(snapshot, lpEnumFunc, lParam) ? TRUE : FALSE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) try {
  const EntryCall entryCall("EnumWindows", lpEnumFunc, lParam);
  if (!lpEnumFunc) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The callbacks run over a copy, since creating or destroying a window inside one changes the
  // top-level list and would invalidate its iterators.
  const std::vector<HWND> snapshot = Snapshot(User32().windows.topLevel);
  return Enumerate(snapshot, lpEnumFunc, lParam) ? TRUE : FALSE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  const EntryCall entryCall("GetDlgItem", hDlg, nIDDlgItem);
  const Window* parent = ValidWindow(hDlg);
  if (!parent) return nullptr;
  // Direct children alone are searched, not deeper descendants. When several share an id, the
  // topmost one wins, so the answer can depend on the z-order.
  for (HWND child : parent->children) {
    const Window* window = FindWindowObject(child);
    if (window && static_cast<int>(window->id) == nIDDlgItem) return child;
  }
  return Fail(ERROR_CONTROL_ID_NOT_FOUND, HWND{});
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  const EntryCall entryCall("GetDlgCtrlID", hWnd);
  const Window* window = ValidWindow(hWnd);
  // A result of 0 can mean either an invalid window or a control whose id is 0; the invalid window
  // also sets the last error.
  return window ? static_cast<int>(window->id) : 0;
}
}
