// Keeping the display and the top-level surfaces in step with the window tree. Child windows
// have neither: they draw into their top-level window's surface.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// A new top-level window: its surface, and the display learns of it. False, with nothing
// changed, when memory for the surface cannot be had.
bool AttachToDisplay(Window& window);
// The top-level window's rectangle, title, owner or window region changed: resize the surface,
// tell the display.
void UpdateOnDisplay(Window& window);
void ShowOnDisplay(Window& window, bool visible);
void RaiseOnDisplay(const Window& window);
// The window became the active one: the display gives it the keyboard focus.
void ActivateOnDisplay(const Window& window);
void DetachFromDisplay(Window& window);

}  // namespace quenkar::layer
