/*
 * Translates a virtual-key code and the modifiers in force into one character of the US layout,
 * with 0 for none. CharacterForKey sends letters, digits and keypad keys to their own helpers by
 * range, handles a few editing keys itself and leaves the rest to the punctuation table. The
 * modifiers come from a key state array through ModifiersFromKeyState, and the translation keeps
 * no state.
 */
#include "platform/user32/input/key_characters.h"

#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

struct Punctuation {
  UINT virtualKey;
  char plain;
  char shifted;
  char control;  // 0: none
};

// The control values are the ASCII codes less 64: '[' is 91 and gives 27.
constexpr Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':', 0},     {VK_OEM_PLUS, '=', '+', 0},   {VK_OEM_COMMA, ',', '<', 0},
    {VK_OEM_MINUS, '-', '_', 0}, {VK_OEM_PERIOD, '.', '>', 0}, {VK_OEM_2, '/', '?', 0},
    {VK_OEM_3, '`', '~', 0},     {VK_OEM_4, '[', '{', 27},     {VK_OEM_5, '\\', '|', 28},
    {VK_OEM_6, ']', '}', 29},    {VK_OEM_7, '\'', '"', 0},
};

// Indexed by the digit itself, so it must start at 0: Shift+2 gives '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

char Letter(UINT vk, const Modifiers& m) {
  // Control maps A to Z onto 1 to 26, so Ctrl+C is 67 - 65 + 1 = 3, whatever Shift and Caps Lock
  // say. With Alt as well there is no character.
  if (m.control) return m.alt ? 0 : static_cast<char>(vk - 'A' + 1);
  // Shift and Caps Lock cancel each other: both together give a lower-case letter.
  const bool upper = m.shift != m.capsLock;
  return static_cast<char>(upper ? vk : vk - 'A' + 'a');
}

char Digit(UINT vk, const Modifiers& m) {
  if (m.control) return 0;
  return m.shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk);
}

char Keypad(UINT vk, const Modifiers& m) {
  if (m.control) return 0;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_MULTIPLY:
      return '*';
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_DECIMAL:
      return '.';
    case VK_DIVIDE:
      return '/';
    // Reached by VK_SEPARATOR, which lies inside the range the caller sends here.
    default:
      return 0;
  }
}

char PunctuationCharacter(UINT vk, const Modifiers& m) {
  for (const Punctuation& p : kPunctuation) {
    if (p.virtualKey != vk) continue;
    if (m.control) return m.alt ? 0 : p.control;
    return m.shift ? p.shifted : p.plain;
  }
  return 0;
}

}  // namespace

char CharacterForKey(UINT vk, const Modifiers& m) {
  // Letter and digit key codes equal the ASCII codes of 'A' to 'Z' and '0' to '9', which the
  // helpers' arithmetic relies on.
  if (vk >= 'A' && vk <= 'Z') return Letter(vk, m);
  if (vk >= '0' && vk <= '9') return Digit(vk, m);
  if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) return Keypad(vk, m);
  switch (vk) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return m.control ? '\n' : '\r';
    case VK_BACK:
      return m.control ? 127 : '\b';
    case VK_TAB:
      return m.control ? 0 : '\t';
    case VK_ESCAPE:
      return m.control ? 0 : 27;
    default:
      return PunctuationCharacter(vk, m);
  }
}

// Bit 0x80 means held down, bit 0x01 toggled on. Caps Lock is read by its toggle, so holding the
// key does not matter. The values are positional and must follow the member order of Modifiers.
Modifiers ModifiersFromKeyState(const std::array<BYTE, 256>& keyState) {
  return {(keyState[VK_SHIFT] & 0x80) != 0, (keyState[VK_CONTROL] & 0x80) != 0,
          (keyState[VK_MENU] & 0x80) != 0, (keyState[VK_CAPITAL] & 0x01) != 0};
}

}  // namespace quenkar::layer
