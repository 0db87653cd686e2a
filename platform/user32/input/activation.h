// Activation and focus moves the layer makes on its own (showing, hiding, destroying).
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// Moves activation to the top-level window `target` (or to none) with the messages of the
// activation sequence. `raise` brings the target to the top of the z-order first.
void Activate(HWND target, bool clickActivate, bool raise);

// `leaving` (hidden, minimised or being destroyed) gives up activation: to its owner when that
// can take it, else to the topmost visible, enabled top-level window. When there is none,
// activation ends, unless `keepWhenAlone` (a minimised window stays active without focus).
void PassActivationOn(HWND leaving, bool keepWhenAlone);

// The window that takes the activation when `hwnd` is clicked or focused from outside: a disabled
// window keeps it with the enabled window it owns (its modal dialog); null when there is none.
HWND ActivatableFor(HWND hwnd);

}  // namespace quenkar::layer
