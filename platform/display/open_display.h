// Chooses the display at start: X11 when DISPLAY names a reachable server, headless otherwise.
// QUENKAR_DISPLAY=headless or QUENKAR_DISPLAY=x11 forces one.
#pragma once

#include <memory>

#include "platform/display/display.h"

namespace quenkar::layer {

std::unique_ptr<Display> OpenDisplay();

}  // namespace quenkar::layer
