// The characters keys produce on the US keyboard layout.
#pragma once

#include <array>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool capsLock = false;
};

// The character the key gives with these modifiers, or 0 when it gives none.
char CharacterForKey(UINT virtualKey, const Modifiers& modifiers);

// The modifiers as the key state (an array of GetKeyState bytes) says.
Modifiers ModifiersFromKeyState(const std::array<BYTE, 256>& keyState);

}  // namespace quenkar::layer
