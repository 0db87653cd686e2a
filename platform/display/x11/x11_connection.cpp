/*
 * Connects to the server, checks that its root visual takes the layer's pixels unconverted, and
 * sets up the atoms, byte order and graphics context that drawing shares. Open makes its checks
 * before a Connection exists, so failures there come back as text; a loss found later by Flush or
 * CheckAlive ends the process through ConnectionLost. An xcb connection stays in error once it has
 * failed, so one check after a batch of requests is enough.
 */
#include "platform/display/x11/x11_connection.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quenkar::layer::x11 {

namespace {

// The surface layout (0x00RRGGBB in 32 bits) must be what the root visual takes.
bool RootVisualFits(const xcb_setup_t* setup, const xcb_screen_t* screen) {
  if (screen->root_depth != 24) return false;
  // Depth counts the colour bits, not the storage: a 24-bit pixel may still be packed into 3
  // bytes, so the format list has to confirm 32.
  bool pixmap32 = false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
    if (it.data->depth == 24 && it.data->bits_per_pixel == 32) pixmap32 = true;
  }
  if (!pixmap32) return false;
  for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
    for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
         xcb_visualtype_next(&visual)) {
      const xcb_visualtype_t& v = *visual.data;
      // Other visuals do not matter, since the display creates its windows with the root's.
      if (v.visual_id != screen->root_visual) continue;
      return v._class == XCB_VISUAL_CLASS_TRUE_COLOR && v.red_mask == 0xff0000 &&
             v.green_mask == 0x00ff00 && v.blue_mask == 0x0000ff;
    }
  }
  return false;
}

const char* Describe(int xcbError) {
  switch (xcbError) {
    case XCB_CONN_ERROR:
      return "the connection broke";
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED:
      return "an extension is not supported";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return "out of memory";
    case XCB_CONN_CLOSED_REQ_LEN_EXCEED:
      return "a request was too long";
    case XCB_CONN_CLOSED_PARSE_ERR:
      return "the display name could not be parsed";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return "the display has no such screen";
    default:
      return "the server closed it";
  }
}

// Why a connection could not be made: xcb says only that it failed, which at this point means
// that nothing accepted it.
std::string DescribeRefusal(int xcbError, const std::string& name) {
  if (xcbError == XCB_CONN_ERROR) return "no X server at " + name + " (or it refused us)";
  if (xcbError == XCB_CONN_CLOSED_PARSE_ERR) return "\"" + name + "\" is not a display name";
  return Describe(xcbError);
}

// Relies on RootVisualFits having failed: at depth 24 only the pixel format or the visual can be
// to blame, while a 16-bit root is reported by its depth.
std::string DescribeScreen(const xcb_screen_t* screen) {
  if (!screen) return "the display has no such screen";
  if (screen->root_depth == 24) return "the screen's visual is not true colour with 32-bit pixels";
  return "the screen is " + std::to_string(screen->root_depth) +
         " bits deep; only 24-bit true-colour screens with 32-bit pixels are supported";
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const char* displayName, std::string& error) {
  const char* fromEnvironment = std::getenv("DISPLAY");
  // Used for messages only; xcb_connect gets the original pointer and resolves null itself.
  const std::string name = displayName ? displayName : fromEnvironment ? fromEnvironment : "";
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(displayName, &screenNumber);
  // xcb_connect reports failure through an error object rather than null, and that object too must
  // be disconnected.
  if (int code = xcb_connection_has_error(connection)) {
    error = DescribeRefusal(code, name);
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  xcb_screen_t* screen = nullptr;
  auto it = xcb_setup_roots_iterator(setup);
  // The number comes from the display name: ":0.1" gives 1 and picks the second root. A number
  // past the last root leaves `screen` null.
  for (int i = 0; it.rem; ++i, xcb_screen_next(&it)) {
    if (i == screenNumber) screen = it.data;
  }
  if (!screen || !RootVisualFits(setup, screen)) {
    error = DescribeScreen(screen);
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<Connection>(new Connection(connection, screen));
}

Connection::Connection(xcb_connection_t* connection, xcb_screen_t* screen)
    : connection_(connection), screen_(screen), atoms_(InternAtoms(connection)) {
  swapBytes_ = xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  gc_ = xcb_generate_id(connection_);
  // Graphics exposures are on by default in a new context and would add events for copies made
  // with it.
  const std::uint32_t noExposures = 0;
  xcb_create_gc(connection_, gc_, screen_->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

Connection::~Connection() {
  // Also ends the server's hold on the graphics context, and frees the setup data that screen_
  // points into.
  xcb_disconnect(connection_);
}

void Connection::Flush() {
  xcb_flush(connection_);
  CheckAlive();
}

void Connection::CheckAlive() const {
  if (int code = xcb_connection_has_error(connection_)) ConnectionLost(code);
}

bool Connection::HasWindowManager() const {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, screen_->root), nullptr);
  if (!attributes) return false;
  // all_event_masks combines what all clients selected on the root, so another client's redirect
  // shows up here. Each call costs a round trip.
  const bool redirected = (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
  std::free(attributes);
  return redirected;
}

void ConnectionLost(int xcbError) {
  std::fprintf(stderr, "quenkar: lost the connection to the X server (%s); exiting\n",
               Describe(xcbError));
  std::fflush(stderr);
  // Skips destructors and exit handlers, so none of them can touch the dead connection.
  std::_Exit(2);
}

}  // namespace quenkar::layer::x11
