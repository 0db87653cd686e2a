// Facts about virtual keys: generic codes, scan codes, extended keys, toggles, mouse buttons.
#pragma once

#include "platform/user32/input/input_event.h"

namespace quenkar::layer {

// VK_SHIFT for VK_LSHIFT and VK_RSHIFT, likewise Ctrl and Alt; other keys unchanged.
UINT GenericKey(UINT virtualKey);
// The US keyboard's set 1 scan code, 0 when the key has none.
UINT ScanCode(UINT virtualKey);
bool IsExtendedKey(UINT virtualKey);
bool IsToggleKey(UINT virtualKey);
UINT ButtonKey(MouseButton button);

}  // namespace quenkar::layer
