// What a display reports to the layer above it: input, focus and the window manager's requests.
// USER32 translates them into its input queue and window calls; a test can record instead.
#pragma once

#include <memory>

#include "platform/core/surface.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

enum class MouseButton { Left, Right, Middle, X1, X2 };

// What a real keyboard says of a key beyond its virtual key. Injected keys leave it empty; the
// layer then takes the scan code and character of the US layout.
struct KeyHardware {
  BYTE scanCode = 0;  // 0: unknown
  bool extended = false;
  bool knowsCharacter = false;
  unsigned char character = 0;  // Windows-1252, 0 for none, in the keyboard's state at the press
};

struct KeyInput {
  BYTE virtualKey = 0;
  BYTE scanCode = 0;      // US set 1
  bool extended = false;  // bit 24 of the key messages' lParam
  bool down = false;
  bool repeat = false;  // a key-down while the key is already down
  // The character the key types in the current keyboard state (Windows-1252), 0 for none.
  unsigned char character = 0;
  // AltGr: Windows reports it as a left Ctrl and a right Alt (virtualKey) held together.
  bool altGr = false;
};

class DisplayEvents {
 public:
  virtual ~DisplayEvents() = default;

  virtual void MouseMoved(POINT screen) = 0;
  virtual void MouseButtonChanged(MouseButton button, bool down, POINT screen) = 0;
  virtual void MouseWheel(int delta, POINT screen) = 0;  // +120 a notch away from the user
  virtual void Key(const KeyInput& key) = 0;
  // A key came up while another client held the keyboard (a window manager's shortcut, say):
  // its state is up again, without a message.
  virtual void KeyReleasedElsewhere(BYTE virtualKey) = 0;
  // The keyboard focus came to `hwnd` (from the window manager or the user).
  virtual void FocusIn(HWND hwnd) = 0;
  // The keyboard focus left all of our windows.
  virtual void FocusOut() = 0;
  // The window manager's close button or menu.
  virtual void CloseRequested(HWND hwnd) = 0;
  // The window manager iconified the window (its task bar, a shortcut) or restored it.
  virtual void Iconified(HWND hwnd, bool iconic) = 0;
  // The window manager moved or resized the window to `rect` (screen coordinates).
  virtual void Moved(HWND hwnd, const RECT& rect) = 0;
  // The pixels of a top-level window, to answer exposures without repainting; null if none.
  virtual const Surface* SurfaceOf(HWND hwnd) = 0;
  // The top-level window of the layer's mouse capture, or null: the pointer is grabbed for it.
  virtual HWND CaptureWindow() = 0;
};

// Where the events of a display opened by the layer go: USER32 names its translation as it
// attaches and takes it back as it detaches; meanwhile events are dropped.
void SetLayerEvents(DisplayEvents* events);

// Events handed on to what SetLayerEvents names, for a display the layer opens.
std::unique_ptr<DisplayEvents> ForwardToLayerEvents();

}  // namespace quenkar::layer
