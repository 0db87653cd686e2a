#include "platform/user32/input/layer_events.h"

#include "platform/core/geometry.h"
#include "platform/display/display.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/input_delivery.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_messages.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

void LayerEvents::MouseMoved(POINT screen) {
  DeliverMouseEvent(InputEvent::Kind::MouseMove, screen);
}

void LayerEvents::MouseButtonChanged(MouseButton button, bool down, POINT screen) {
  DeliverMouseEvent(down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, screen,
                    button);
}

void LayerEvents::MouseWheel(int delta, POINT screen) {
  DeliverMouseEvent(InputEvent::Kind::Wheel, screen, MouseButton::Left, delta);
}

// AltGr arrives as Windows reports it: left Ctrl goes down before the right Alt and comes up
// after it, so neither of its key messages is a system key's.
void LayerEvents::Key(const KeyInput& key) {
  if (!key.virtualKey) return;
  KeyHardware hardware;
  hardware.scanCode = key.scanCode;
  hardware.extended = key.extended;
  hardware.knowsCharacter = true;
  hardware.character = key.character;
  const KeyHardware leftControl{0x1D, false, true, 0};
  if (key.altGr && key.down) DeliverKeyEvent(VK_LCONTROL, true, leftControl);
  DeliverKeyEvent(key.virtualKey, key.down, hardware);
  if (key.altGr && !key.down) DeliverKeyEvent(VK_LCONTROL, false, leftControl);
}

// The window manager's close button: the system command the caption's close box gives. A window
// disabled behind its modal dialog does not close (the dialog answers first).
void LayerEvents::CloseRequested(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || (window->style & WS_DISABLED)) return;
  PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The system commands of the layer's own minimise box and of restoring from the task bar.
void LayerEvents::Iconified(HWND hwnd, bool iconic) {
  if (FindWindowObject(hwnd))
    PostMessageA(hwnd, WM_SYSCOMMAND, iconic ? SC_MINIMIZE : SC_RESTORE, 0);
}

void LayerEvents::KeyReleasedElsewhere(BYTE virtualKey) {
  ForgetKeyPress(virtualKey);
}

void LayerEvents::FocusIn(HWND hwnd) {
  const HWND target = ActivatableFor(hwnd);
  if (!target) return;
  if (GetActiveWindow() != target) {
    SetActiveWindow(target);
  } else if (target != hwnd) {
    GetDisplay().Activate(target);  // the focus belongs to the dialog, not to its owner
  }
}

void LayerEvents::FocusOut() {
  if (GetActiveWindow()) SetActiveWindow(nullptr);
}

void LayerEvents::Moved(HWND hwnd, const RECT& rect) {
  if (!FindWindowObject(hwnd)) return;
  SetWindowPos(hwnd, nullptr, rect.left, rect.top, Width(rect), Height(rect),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

const Surface* LayerEvents::SurfaceOf(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  return window ? window->surface.get() : nullptr;
}

HWND LayerEvents::CaptureWindow() {
  Window* top = TopLevelAncestor(FindWindowObject(GetCapture()));
  return top ? top->handle : nullptr;
}

}  // namespace quenkar::layer
