/*
 * Feeds made-up mouse and key events to the layer's delivery functions, building larger gestures
 * from smaller ones. A click is a press and a release that each move first, so it delivers move,
 * down, move, up. Text is typed by searching the keyboard layout for a key and Shift state for
 * each character.
 */
#include "platform/testing/input.h"

#include "platform/user32/input/input_delivery.h"
#include "platform/user32/input/key_characters.h"
#include "platform/win32/user32_input.h"

namespace quenkar::testing {

using layer::InputEvent;

void MoveMouse(POINT screen) {
  layer::DeliverMouseEvent(InputEvent::Kind::MouseMove, screen);
}

void PressMouse(MouseButton button, POINT screen) {
  MoveMouse(screen);
  layer::DeliverMouseEvent(InputEvent::Kind::ButtonDown, screen, button);
}

void ReleaseMouse(MouseButton button, POINT screen) {
  MoveMouse(screen);
  layer::DeliverMouseEvent(InputEvent::Kind::ButtonUp, screen, button);
}

void ClickMouse(MouseButton button, POINT screen) {
  PressMouse(button, screen);
  ReleaseMouse(button, screen);
}

void TurnWheel(int delta, POINT screen) {
  // The button argument only fills the place before delta.
  layer::DeliverMouseEvent(InputEvent::Kind::Wheel, screen, MouseButton::Left, delta);
}

void PressKey(UINT virtualKey) {
  layer::DeliverKeyEvent(virtualKey, true);
}

void ReleaseKey(UINT virtualKey) {
  layer::DeliverKeyEvent(virtualKey, false);
}

void TapKey(UINT virtualKey) {
  PressKey(virtualKey);
  ReleaseKey(virtualKey);
}

namespace {

// The key that types `c`, and whether it needs Shift, found by asking the layout itself.
bool KeyFor(char c, UINT& key, bool& shift) {
  for (UINT vk = 1; vk < 0xFF; ++vk) {
    // Without Shift comes first, so a key that gives the character both ways is typed plain.
    for (const bool shifted : {false, true}) {
      layer::Modifiers modifiers;
      modifiers.shift = shifted;
      if (layer::CharacterForKey(vk, modifiers) != c) continue;
      // Keypad codes come before the punctuation keys, so '-' would otherwise be found on the
      // keypad first.
      if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) continue;  // prefer the main keyboard
      key = vk;
      shift = shifted;
      return true;
    }
  }
  return false;
}

}  // namespace

void TypeText(std::string_view text) {
  for (const char c : text) {
    UINT key = 0;
    bool shift = false;
    // A character that no key gives is skipped silently.
    if (!KeyFor(c, key, shift)) continue;
    if (shift) PressKey(VK_SHIFT);
    TapKey(key);
    if (shift) ReleaseKey(VK_SHIFT);
  }
}

}  // namespace quenkar::testing
