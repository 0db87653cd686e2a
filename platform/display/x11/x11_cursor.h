// Pointer shapes from the layer's cursor images, made with the RENDER extension (ARGB cursors).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "platform/display/x11/x11_connection.h"
#include "platform/win32/base.h"

namespace quenkar::layer::x11 {

class Cursors {
 public:
  explicit Cursors(const Connection& connection);
  ~Cursors();
  Cursors(const Cursors&) = delete;
  Cursors& operator=(const Cursors&) = delete;

  // The X cursor of an image (an empty image hides the pointer); made once per distinct image.
  // XCB_NONE when the server has no RENDER (the windows keep the server's default pointer).
  xcb_cursor_t Get(const Surface& image, const std::vector<bool>& opaque, POINT hotSpot);

 private:
  struct Entry {
    std::vector<std::uint32_t> argb;
    int width = 0;
    int height = 0;
    POINT hotSpot{};
    xcb_cursor_t cursor = XCB_NONE;
  };
  xcb_cursor_t Make(const Entry& entry);

  const Connection& connection_;
  std::uint32_t argbFormat_ = 0;  // RENDER picture format, 0 without RENDER
  std::vector<Entry> entries_;
};

}  // namespace quenkar::layer::x11
