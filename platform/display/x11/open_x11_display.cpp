/*
 * Connects first and builds the display only on success, so a display starts with a checked
 * connection; on failure Connection::Open has already filled `error`.
 */
#include "platform/display/x11/open_x11_display.h"

#include "platform/display/display_events.h"
#include "platform/display/x11/x11_display.h"

namespace quenkar::layer::x11 {

std::unique_ptr<Display> OpenX11Display(const char* displayName, std::string& error) {
  std::unique_ptr<Connection> connection = Connection::Open(displayName, error);
  if (!connection) return nullptr;
  return std::make_unique<X11Display>(std::move(connection), ForwardToLayerEvents());
}

}  // namespace quenkar::layer::x11
