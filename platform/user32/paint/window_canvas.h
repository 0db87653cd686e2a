// Where a window DC draws: its top-level surface, origin and visible region.
#pragma once

#include "platform/gdi32/dc/device_context.h"
#include "platform/user32/paint/window_dc.h"

namespace quenkar::layer {

struct Window;

// False when the DC's window no longer exists. A hidden or minimised window resolves to an
// empty clip: drawing succeeds and changes nothing.
bool ResolveWindowCanvas(const WindowDCTarget& target, DeviceContext& dc, Canvas& canvas);

// The window and its top-level window, whose surface holds its pixels.
Window* TopLevelOf(Window& window);
// A window's rectangle and client rectangle in the coordinates of its top-level surface.
RECT WindowRectInSurface(const Window& window);
RECT ClientRectInSurface(const Window& window);

}  // namespace quenkar::layer
