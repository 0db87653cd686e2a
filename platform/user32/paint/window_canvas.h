// Where a window DC draws: its top-level surface, origin and visible region.
#pragma once

#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

// False when the DC's window no longer exists. A hidden or minimised window resolves to an
// empty clip: drawing succeeds and changes nothing.
bool ResolveWindowCanvas(DeviceContext& dc, Canvas& canvas);

// The window and its top-level window, whose surface holds its pixels.
Window* TopLevelOf(Window& window);
// A window's rectangle and client rectangle in the coordinates of its top-level surface.
RECT WindowRectInSurface(const Window& window);
RECT ClientRectInSurface(const Window& window);

}  // namespace quenkar::layer
