#include "platform/user32/windows/window_display.h"

#include <algorithm>
#include <new>

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// A window may be far larger than any screen; its pixels beyond this stay unbacked (drawing
// there is clipped away) instead of exhausting memory.
constexpr int kMaxSurfaceSide = 8192;

SIZE SurfaceSize(const Window& window) {
  return {std::clamp<LONG>(Width(window.windowRect), 0, kMaxSurfaceSide),
          std::clamp<LONG>(Height(window.windowRect), 0, kMaxSurfaceSide)};
}

bool OnDisplay(const Window& window) {
  return IsTopLevel(window) && window.surface != nullptr;
}

DisplayWindow Describe(const Window& window) {
  DisplayWindow description;
  description.hwnd = window.handle;
  description.rect = window.windowRect;
  description.popup = (window.style & WS_POPUP) && !HasCaption(window.style);
  description.owner = window.owner;
  description.title = window.text;
  if ((window.exStyle & WS_EX_LAYERED) && (window.layeredFlags & LWA_ALPHA)) {
    description.opacity = window.layeredAlpha;
  }
  description.minimized = window.style & WS_MINIMIZE;
  description.maximized = window.style & WS_MAXIMIZE;
  if (const IconObject* icon = FindIcon(window.bigIcon)) {
    IconDisplayImage(*icon, description.icon, description.iconOpaque);
  }
  if (window.hasShape) {
    const auto rectangles = window.shape.Rects();
    description.shape.emplace(rectangles.begin(), rectangles.end());
  }
  return description;
}

// The pixels move to where the display shows them from, when it offers that, as the window is
// first shown: a form sized in steps before it shows, or a window never shown, takes no memory
// of the display's. Once there, they stay there.
void ResizeSurface(Window& window, SIZE size, bool shown) {
  Surface& surface = *window.surface;
  const bool lend = shown || surface.pixels.lent();
  if (surface.width == size.cx && surface.height == size.cy && (!lend || surface.pixels.lent())) {
    return;
  }
  surface.Resize(size.cx, size.cy, lend ? GetDisplay().LendPixels(window.handle, size) : nullptr);
}

bool Shown(const Window& window) {
  return window.style & WS_VISIBLE;
}

}  // namespace

bool AttachToDisplay(Window& window) {
  if (!IsTopLevel(window) || window.surface) return true;
  try {
    window.surface = std::make_unique<Surface>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  GetDisplay().Create(Describe(window));
  try {
    ResizeSurface(window, SurfaceSize(window), Shown(window));
  } catch (const std::bad_alloc&) {
    DetachFromDisplay(window);
    return false;
  }
  return true;
}

void UpdateOnDisplay(Window& window) {
  if (!OnDisplay(window)) return;
  // Out of memory the old pixels stay; what lies beyond them is clipped away, as beyond the cap.
  try {
    ResizeSurface(window, SurfaceSize(window), Shown(window));
  } catch (const std::bad_alloc&) {
  }
  GetDisplay().Update(Describe(window));
}

void ShowOnDisplay(Window& window, bool visible) {
  if (!OnDisplay(window)) return;
  if (visible) {
    try {
      ResizeSurface(window, SurfaceSize(window), true);
    } catch (const std::bad_alloc&) {  // the pixels stay in their own memory
    }
  }
  GetDisplay().Show(window.handle, visible);
}

void RaiseOnDisplay(const Window& window) {
  if (OnDisplay(window)) GetDisplay().Raise(window.handle);
}

void ActivateOnDisplay(const Window& window) {
  if (OnDisplay(window)) GetDisplay().Activate(window.handle);
}

void DetachFromDisplay(Window& window) {
  if (!window.surface) return;
  GetDisplay().Destroy(window.handle);
  window.surface.reset();
  window.damage.Clear();
}

}  // namespace quenkar::layer
