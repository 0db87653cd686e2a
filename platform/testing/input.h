// Injecting mouse and keyboard input through the path a display uses. Events wait in the input
// queue and become messages when GetMessageA or PeekMessageA reaches them.
#pragma once

#include <string_view>

#include "platform/user32/input/input_event.h"
#include "platform/win32/base.h"

namespace quenkar::testing {

using layer::MouseButton;

void MoveMouse(POINT screen);
void PressMouse(MouseButton button, POINT screen);    // moves there first
void ReleaseMouse(MouseButton button, POINT screen);  // moves there first
void ClickMouse(MouseButton button, POINT screen);    // press and release
void TurnWheel(int delta, POINT screen);              // 120 a notch, positive away from the user

void PressKey(UINT virtualKey);
void ReleaseKey(UINT virtualKey);
void TapKey(UINT virtualKey);  // press and release
// Types printable ASCII and \r, \t, \b, Escape on the US layout, with Shift where needed.
void TypeText(std::string_view text);

}  // namespace quenkar::testing
