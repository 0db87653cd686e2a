// The pointer's image as the server shows it, read with the XFIXES extension (its headers are
// not needed: the one request is sent by hand).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace quenkar::e2e {

struct CursorImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> argb;
};

// Empty when the server offers no XFIXES.
std::optional<CursorImage> ReadCursorImage(xcb_connection_t* connection);

}  // namespace quenkar::e2e
