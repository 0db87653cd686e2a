// What the desktop tells about the screen: the work area a window manager publishes
// (_NET_WORKAREA) and the DPI of the resource database (Xft.dpi).
#pragma once

#include <string_view>

#include "platform/display/x11/x11_connection.h"
#include "platform/win32/base.h"

namespace quenkar::layer::x11 {

// The work area of the current desktop, or the whole screen when none is published.
RECT ReadWorkArea(const Connection& connection);
// Xft.dpi from the root window's RESOURCE_MANAGER, else 96.
int ReadDpi(const Connection& connection);
// The Xft.dpi value of a resource database text, 0 when absent or unusable.
int ParseXftDpi(std::string_view resources);

}  // namespace quenkar::layer::x11
