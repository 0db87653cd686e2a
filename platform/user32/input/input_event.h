// A hardware event waiting in the thread's input queue.
#pragma once

#include <cstdint>

#include "platform/display/display_events.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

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
