// A display's events fed into the layer: input into its input queue, focus into activation,
// the window manager's requests into window calls.
#pragma once

#include "platform/display/display_events.h"

namespace quenkar::layer {

class LayerEvents final : public DisplayEvents {
 public:
  void MouseMoved(POINT screen) override;
  void MouseButtonChanged(MouseButton button, bool down, POINT screen) override;
  void MouseWheel(int delta, POINT screen) override;
  void Key(const KeyInput& key) override;
  void KeyReleasedElsewhere(BYTE virtualKey) override;
  void FocusIn(HWND hwnd) override;
  void FocusOut() override;
  void CloseRequested(HWND hwnd) override;
  void Iconified(HWND hwnd, bool iconic) override;
  void Moved(HWND hwnd, const RECT& rect) override;
  const Surface* SurfaceOf(HWND hwnd) override;
  HWND CaptureWindow() override;
};

}  // namespace quenkar::layer
