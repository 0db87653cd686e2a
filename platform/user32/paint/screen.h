// The screen: the desktop surface GetDC(NULL) draws on, and the composition of the visible
// top-level windows over it.
#pragma once

#include <cstdint>

#include "platform/core/surface.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

// The desktop surface, sized to the display's screen and filled with the desktop colour.
Surface& ScreenSurface();

// The pixel the screen shows at (x, y): the topmost visible top-level window there, else the
// desktop. Returns false outside the screen.
bool ComposedScreenPixel(int x, int y, std::uint32_t& pixel);

// The whole screen as shown.
Surface ComposeScreen();

}  // namespace quenkar::layer
