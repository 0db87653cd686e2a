// Windows' names for keys: virtual-key codes from X keysyms, US set-1 scan codes from the
// server's (evdev) key codes.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace quenkar::layer::x11 {

struct ScanCode {
  std::uint8_t code = 0;
  bool extended = false;
};

// The virtual key of a keysym, 0 when it has none (digits and punctuation of other layouts).
std::uint8_t VirtualKeyOfKeysym(xkb_keysym_t keysym);
// The virtual key a US keyboard gives the key at X key code `keycode`, 0 if none.
std::uint8_t VirtualKeyOfPosition(xkb_keycode_t keycode);
// The set-1 scan code of X key code `keycode` (X key codes are evdev codes plus 8).
ScanCode ScanCodeOf(xkb_keycode_t keycode);

}  // namespace quenkar::layer::x11
