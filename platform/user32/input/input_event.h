// A hardware event waiting in the thread's input queue.
#pragma once

#include <cstdint>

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

struct InputEvent {
  enum class Kind { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp };
  Kind kind = Kind::MouseMove;
  POINT point{};  // screen coordinates, mouse events only
  MouseButton button = MouseButton::Left;
  int wheelDelta = 0;
  UINT virtualKey = 0;
  KeyHardware hardware;    // key events only
  std::uint64_t time = 0;  // clock milliseconds when the event arrived
};

}  // namespace quenkar::layer
