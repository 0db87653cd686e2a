// Where hardware input enters the layer: a display and the test interface both call these. The
// events wait in the thread's input queue and become messages when a retrieval reaches them.
#pragma once

#include "platform/user32/input/input_event.h"

namespace quenkar::layer {

// Kind is MouseMove, ButtonDown, ButtonUp or Wheel; `point` is in screen coordinates; `button`
// matters for button events, `wheelDelta` (120 a notch, positive away from the user) for Wheel.
void DeliverMouseEvent(InputEvent::Kind kind, POINT point, MouseButton button = MouseButton::Left,
                       int wheelDelta = 0);

// A key press (auto-repeat is a press of a key already down) or release by virtual-key code.
void DeliverKeyEvent(UINT virtualKey, bool down, const KeyHardware& hardware = {});

// The key is up, though no release reached the thread: both key states say so, and no message
// is generated (a lone release of Alt would open the menu bar).
void ForgetKeyPress(UINT virtualKey);

}  // namespace quenkar::layer
