// A window's outline on the server: the SHAPE extension's bounding region, which is also where
// the window takes the pointer. Without the extension windows stay rectangular.
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <vector>

#include "platform/display/x11/x11_connection.h"
#include "platform/win32/base.h"

namespace quenkar::layer::x11 {

// The window's bounding region becomes `rectangles` (window coordinates), or the whole window
// again for none.
void SetWindowShape(const Connection& connection, xcb_window_t window,
                    const std::optional<std::vector<RECT>>& rectangles);

}  // namespace quenkar::layer::x11
