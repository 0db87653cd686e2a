// A bare window for the put benchmarks: mapped at the screen's corner, no window manager in the
// way.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>

#include "platform/display/x11/x11_connection.h"

namespace quenkar::layer::x11 {

inline xcb_window_t MapPlainWindow(const Connection& connection, int width, int height) {
  xcb_connection_t* c = connection.get();
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t overrideRedirect = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, connection.root(), 0, 0,
                    static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, connection.screen().root_visual,
                    XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
  xcb_map_window(c, window);
  return window;
}

}  // namespace quenkar::layer::x11
