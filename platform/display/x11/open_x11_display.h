// Opens the X11 display on the server `displayName` names (null: $DISPLAY), delivering its
// input to the layer. Null, with the reason in `error`, when the server cannot be used.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace quenkar::layer::x11 {

std::unique_ptr<Display> OpenX11Display(const char* displayName, std::string& error);

}  // namespace quenkar::layer::x11
