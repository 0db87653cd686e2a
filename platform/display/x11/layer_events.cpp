#include "platform/display/x11/layer_events.h"

#include "platform/user32/window_lookup.h"

namespace quenkar::layer::x11 {

// Input, focus and window-manager requests join the layer as its input path lands; until then
// the X11 display shows the layer's windows and keeps them painted.
void LayerEvents::MouseMoved(POINT) {}
void LayerEvents::MouseButtonChanged(MouseButton, bool, POINT) {}
void LayerEvents::MouseWheel(int, POINT) {}
void LayerEvents::Key(const KeyInput&) {}
void LayerEvents::FocusIn(HWND) {}
void LayerEvents::FocusOut() {}
void LayerEvents::CloseRequested(HWND) {}
void LayerEvents::Moved(HWND, const RECT&) {}

const Surface* LayerEvents::SurfaceOf(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  return window ? window->surface.get() : nullptr;
}

}  // namespace quenkar::layer::x11
