// Chooses the display at start: X11 on the server DISPLAY names (a server that cannot be used
// ends the program with the reason), headless with a notice when DISPLAY is unset.
// QUENKAR_DISPLAY=headless (quietly) or QUENKAR_DISPLAY=x11 forces one.
#pragma once

#include <memory>

#include "platform/display/display.h"

namespace quenkar::layer {

std::unique_ptr<Display> OpenDisplay();

}  // namespace quenkar::layer
