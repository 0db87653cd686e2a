/*
 * Passes a display's events on to a receiver that can be set, replaced or removed while the
 * display lives. The forwarding object holds no receiver itself: each call looks up one shared
 * pointer, so the display and the receiver can come and go in either order. With no receiver,
 * events vanish and queries answer null.
 */
#include "platform/display/display_events.h"

namespace quenkar::layer {

namespace {

DisplayEvents*& LayerEvents() {
  static DisplayEvents* events = nullptr;
  return events;
}

class ForwardedEvents final : public DisplayEvents {
 public:
  void MouseMoved(POINT screen) override {
    if (DisplayEvents* to = LayerEvents()) to->MouseMoved(screen);
  }
  void MouseButtonChanged(MouseButton button, bool down, POINT screen) override {
    if (DisplayEvents* to = LayerEvents()) to->MouseButtonChanged(button, down, screen);
  }
  void MouseWheel(int delta, POINT screen) override {
    if (DisplayEvents* to = LayerEvents()) to->MouseWheel(delta, screen);
  }
  void Key(const KeyInput& key) override {
    if (DisplayEvents* to = LayerEvents()) to->Key(key);
  }
  void KeyReleasedElsewhere(BYTE virtualKey) override {
    if (DisplayEvents* to = LayerEvents()) to->KeyReleasedElsewhere(virtualKey);
  }
  void FocusIn(HWND hwnd) override {
    if (DisplayEvents* to = LayerEvents()) to->FocusIn(hwnd);
  }
  void FocusOut() override {
    if (DisplayEvents* to = LayerEvents()) to->FocusOut();
  }
  void CloseRequested(HWND hwnd) override {
    if (DisplayEvents* to = LayerEvents()) to->CloseRequested(hwnd);
  }
  void Iconified(HWND hwnd, bool iconic) override {
    if (DisplayEvents* to = LayerEvents()) to->Iconified(hwnd, iconic);
  }
  void Moved(HWND hwnd, const RECT& rect) override {
    if (DisplayEvents* to = LayerEvents()) to->Moved(hwnd, rect);
  }
  // A null answer means no pixels to show, the same as for a window without a surface.
  const Surface* SurfaceOf(HWND hwnd) override {
    DisplayEvents* to = LayerEvents();
    return to ? to->SurfaceOf(hwnd) : nullptr;
  }
  HWND CaptureWindow() override {
    DisplayEvents* to = LayerEvents();
    return to ? to->CaptureWindow() : nullptr;
  }
};

}  // namespace

// The pointer is borrowed: the receiver must stay alive until another, or null, is set here.
void SetLayerEvents(DisplayEvents* events) {
  LayerEvents() = events;
}

std::unique_ptr<DisplayEvents> ForwardToLayerEvents() {
  return std::make_unique<ForwardedEvents>();
}

}  // namespace quenkar::layer
