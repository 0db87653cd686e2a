/*
 * Works out which pixels of a top-level window's surface a window DC may touch. A child draws into
 * that same surface, so its rectangles are found by adding up client origins along the parent
 * chain. Resolving then either clips to a single rectangle, the short path, or builds a region
 * that ancestors, siblings, children, shapes and the DC's own clips cut down in turn. The
 * resulting rectangles land in dc.clip, which the canvas only points to, so the canvas must not
 * outlive that DC.
 */
#include "platform/user32/paint/window_canvas.h"

#include <algorithm>

#include "platform/user32/windows/window.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

Window* Parent(const Window& window) {
  return window.parent ? FindWindowObject(window.parent) : nullptr;
}

// Top-level surface coordinates of the parent's client origin (0, 0 for the desktop).
POINT ParentClientOrigin(const Window& window);

// Recurses up through ParentClientOrigin. A top-level window at (100, 100) whose client area
// starts at (104, 123) gives (4, 23); a child whose clientRect starts at (10, 20) then gives (14,
// 43).
POINT ClientOrigin(const Window& window) {
  if (!Parent(window))
    return {window.clientRect.left - window.windowRect.left,
            window.clientRect.top - window.windowRect.top};
  const POINT base = ParentClientOrigin(window);
  return {base.x + window.clientRect.left, base.y + window.clientRect.top};
}

POINT ParentClientOrigin(const Window& window) {
  const Window* parent = Parent(window);
  return parent ? ClientOrigin(*parent) : POINT{0, 0};
}

}  // namespace

RECT WindowRectInSurface(const Window& window) {
  if (!Parent(window))
    return Offset(window.windowRect, -window.windowRect.left, -window.windowRect.top);
  const POINT base = ParentClientOrigin(window);
  return Offset(window.windowRect, base.x, base.y);
}

RECT ClientRectInSurface(const Window& window) {
  const POINT origin = ClientOrigin(window);
  return {origin.x, origin.y, origin.x + Width(window.clientRect),
          origin.y + Height(window.clientRect)};
}

namespace {

bool Shown(const Window& window) {
  return (window.style & WS_VISIBLE) && !(window.style & WS_MINIMIZE);
}

// A minimised top-level window still draws its caption, through its window DC, on its own
// surface, which a display without a window manager shows. Nothing else of it draws.
bool Drawable(const Window& window, const WindowDCTarget& target) {
  if (Shown(window)) return true;
  return (window.style & WS_VISIBLE) && !window.parent && target.hwnd == window.handle &&
         target.area == WindowDCArea::Window;
}

// Needs parent.children ordered topmost first, since the walk stops at the window itself. Hidden
// and minimised siblings cover nothing.
void SubtractSiblingsAbove(const Window& window, const Window& parent, Region& region) {
  for (HWND sibling : parent.children) {
    if (sibling == window.handle) return;  // the rest lie below
    const Window* other = FindWindowObject(sibling);
    if (other && Shown(*other)) region.Subtract(WindowRectInSurface(*other));
  }
}

}  // namespace

Window* TopLevelOf(Window& window) {
  Window* top = &window;
  while (Window* parent = Parent(*top)) top = parent;
  return top;
}

namespace {

// A top-level window without a window region, a shown child to clip away, a paint clip or
// GetDCEx's region: the usual canvas of a form, seen through one rectangle.
bool SeenThroughOneRect(const WindowDCTarget& target, const Window& window) {
  // A child never takes the short path, since its ancestors may clip it and its siblings cover it.
  if (window.parent || window.hasShape || target.paintClip || target.callerClip) return false;
  if (!(window.style & WS_CLIPCHILDREN) && !target.clipChildren) return true;
  return std::none_of(window.children.begin(), window.children.end(), [](HWND child) {
    const Window* other = FindWindowObject(child);
    return other && Shown(*other);
  });
}

// The display may still be reading the pixels it was last given; drawing waits for it.
Surface* SurfaceToDraw(Window& top) {
  if (LentPixels* lent = top.surface->pixels.lent()) lent->FinishReads();
  return top.surface.get();
}

// Clips `canvas` to `area` of the window's surface without region arithmetic.
void ClipToOneRect(const WindowDCTarget& target, Window& window, const RECT& area,
                   DeviceContext& dc, Canvas& canvas) {
  dc.clip.clear();
  canvas.clip = &dc.clip;
  if (!window.surface) return;
  const RECT all{0, 0, window.surface->width, window.surface->height};
  const RECT visible = Drawable(window, target) ? Intersection(area, all) : RECT{0, 0, 0, 0};
  if (!IsEmpty(visible)) dc.clip.push_back(visible);
  canvas.surface = SurfaceToDraw(window);
  canvas.clipBounds = dc.clip.empty() ? RECT{0, 0, 0, 0} : visible;
  canvas.damage = &window.damage;
}

}  // namespace

bool ResolveWindowCanvas(const WindowDCTarget& target, DeviceContext& dc, Canvas& canvas) {
  Window* window = FindWindowObject(target.hwnd);
  if (!window) return false;

  const bool clientArea = target.area == WindowDCArea::Client;
  const RECT area = clientArea ? ClientRectInSurface(*window) : WindowRectInSurface(*window);
  canvas.origin = {area.left, area.top};
  if (SeenThroughOneRect(target, *window)) {
    ClipToOneRect(target, *window, area, dc, canvas);
    return true;
  }
  Region visible(area);

  // Climbs from the window to its top-level ancestor, so a shape, a client edge or a hidden state
  // at each level narrows the result.
  for (Window* node = window; node; node = Parent(*node)) {
    // The caption exception in Drawable applies only to the DC's own window, so a minimised
    // ancestor empties the region.
    if (!Drawable(*node, target)) visible.Clear();
    if (node->hasShape) {
      Region shape = node->shape;
      const RECT rect = WindowRectInSurface(*node);
      shape.Offset(rect.left, rect.top);
      visible.Intersect(shape);
    }
    Window* parent = Parent(*node);
    if (!parent) break;
    visible.Intersect(ClientRectInSurface(*parent));
    // The DC's own flag counts only for the window it was opened on; ancestors go by their style.
    if ((node->style & WS_CLIPSIBLINGS) || (node == window && target.clipSiblings)) {
      SubtractSiblingsAbove(*node, *parent, visible);
    }
  }
  if ((window->style & WS_CLIPCHILDREN) || target.clipChildren) {
    for (HWND child : window->children) {
      const Window* other = FindWindowObject(child);
      if (other && Shown(*other)) visible.Subtract(WindowRectInSurface(*other));
    }
  }
  if (target.paintClip) {
    Region paint = *target.paintClip;
    // The paint clip is in client coordinates even when the DC covers the whole window, hence the
    // client origin rather than the corner of `area`.
    const POINT client = ClientOrigin(*window);
    paint.Offset(client.x, client.y);
    visible.Intersect(paint);
  }
  Window* top = TopLevelOf(*window);
  // The caller's clip is in screen coordinates and the surface's (0, 0) is the top-level window's
  // corner, so that corner is the shift: screen x 150 over a window at 100 becomes 50.
  target.ApplyCallerClip(visible, {top->windowRect.left, top->windowRect.top});
  if (!top->surface) {
    dc.clip.clear();
    canvas.clip = &dc.clip;
    return true;
  }
  visible.Intersect(RECT{0, 0, top->surface->width, top->surface->height});
  const Region::Rectangles pieces = visible.Rects();
  dc.clip.assign(pieces.begin(), pieces.end());
  canvas.surface = SurfaceToDraw(*top);
  canvas.clip = &dc.clip;
  canvas.clipBounds = visible.Bounds();
  canvas.damage = &top->damage;
  return true;
}

}  // namespace quenkar::layer
