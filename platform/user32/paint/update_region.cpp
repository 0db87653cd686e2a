/*
 * Keeps each window's record of what still has to be painted: a region in the window's own client
 * coordinates, plus flags for pending erase, frame and internal painting. Invalidation and
 * validation both change the given window first, then may walk down its children, cutting the area
 * to each child's window rectangle and shifting it into that child's client coordinates before
 * recursing. Clearing instead wipes a whole subtree, whatever the area.
 */
#include "platform/user32/paint/update_region.h"

#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

RECT LocalClientRect(const Window& window) {
  return {0, 0, Width(window.clientRect), Height(window.clientRect)};
}

namespace {

bool CanBeInvalid(const Window& window) {
  return IsVisibleOnScreen(window) && !(window.style & WS_MINIMIZE);
}

bool IncludesChildren(const Window& window, ChildScope children) {
  if (children == ChildScope::All) return true;
  if (children == ChildScope::None) return false;
  return !(window.style & WS_CLIPCHILDREN);
}

// `area` moved from the parent's client coordinates into `child`'s.
Region ToChild(const Region& area, const Window& child) {
  // A child's rectangles are held in its parent's client coordinates, so with clientRect.left at
  // 10 an area spanning 15 to 30 becomes 5 to 20.
  Region moved = area;
  moved.Offset(-child.clientRect.left, -child.clientRect.top);
  return moved;
}

}  // namespace

void InvalidateArea(Window& window, const Region* area, bool erase, bool frame,
                    ChildScope children) {
  if (!CanBeInvalid(window)) return;
  Region added = area ? *area : Region(LocalClientRect(window));
  added.Intersect(LocalClientRect(window));
  const bool withChildren = IncludesChildren(window, children);
  if (window.style & WS_CLIPCHILDREN) {
    for (HWND hwnd : window.children) {
      const Window* child = FindWindowObject(hwnd);
      if (child && (child->style & WS_VISIBLE)) added.Subtract(child->windowRect);
    }
  }
  if (!added.Empty()) {
    window.updateRegion.Add(added);
    if (erase) window.erasePending = true;
  }
  if (frame) window.framePending = true;
  if (!withChildren) return;
  // Starts again from the caller's area, because `added` may have had the visible children cut out
  // of it; under ChildScope::All they still need their share.
  const Region whole = area ? *area : Region(LocalClientRect(window));
  for (HWND hwnd : window.children) {
    Window* child = FindWindowObject(hwnd);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    Region under = whole;
    under.Intersect(child->windowRect);
    if (under.Empty()) continue;
    const Region inChild = ToChild(under, *child);
    InvalidateArea(*child, &inChild, erase, frame,
                   children == ChildScope::All ? ChildScope::All : ChildScope::Default);
  }
}

void ValidateArea(Window& window, const Region* area, ChildScope children) {
  if (area) {
    window.updateRegion.Subtract(*area);
  } else {
    window.updateRegion.Clear();
  }
  // A partly validated window keeps its pending erase for what remains; the flag falls only once
  // the region is empty.
  if (window.updateRegion.Empty()) window.erasePending = false;
  if (!IncludesChildren(window, children)) return;
  for (HWND hwnd : window.children) {
    Window* child = FindWindowObject(hwnd);
    if (!child) continue;
    if (area) {
      Region inChild = *area;
      inChild.Intersect(child->windowRect);
      if (inChild.Empty()) continue;
      inChild = ToChild(inChild, *child);
      ValidateArea(*child, &inChild, children);
    } else {
      ValidateArea(*child, nullptr, children);
    }
  }
}

void ClearPaintState(HWND root) {
  for (HWND hwnd : SubtreePreOrder(root)) {
    Window* window = FindWindowObject(hwnd);
    window->updateRegion.Clear();
    window->erasePending = window->framePending = window->internalPaint = false;
  }
}

}  // namespace quenkar::layer
