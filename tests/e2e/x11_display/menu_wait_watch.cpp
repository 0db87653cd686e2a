#include "tests/e2e/x11_display/menu_wait_watch.h"

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "tests/e2e/x11_display/xvfb_server.h"

namespace quenkar::e2e {

MenuWaitWatch::MenuWaitWatch(const std::string& display)
    : display_(display), connection_(xcb_connect(display.c_str(), nullptr)) {
  if (xcb_connection_has_error(connection_)) return;  // WaitForMenu then gives up at once
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_LEAVE_WINDOW;
  // Checked, so that the server has taken the selection before the menu opens.
  std::free(xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                               connection_, root, XCB_CW_EVENT_MASK, &events)));
}

MenuWaitWatch::~MenuWaitWatch() {
  Finish();
  xcb_disconnect(connection_);
}

void MenuWaitWatch::XdotoolWhenMenuWaits(const std::string& arguments) {
  thread_ = std::thread([this, arguments] {
    sawMenu_ = WaitForMenu();
    RunWithDisplay(display_, "xdotool " + arguments);
  });
}

bool MenuWaitWatch::Finish() {
  if (thread_.joinable()) thread_.join();
  return sawMenu_;
}

// The grab shows as the root's leave notice in grab mode: the server moves the pointer, as far
// as the windows can tell, into the grabbing window.
bool MenuWaitWatch::WaitForMenu() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool mapped = false, grabbed = false;
  while (!(mapped && grabbed) && std::chrono::steady_clock::now() < end) {
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&fd, 1, 50);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      const auto type = event->response_type & 0x7F;
      if (type == XCB_MAP_NOTIFY) {
        mapped = mapped || reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
      } else if (type == XCB_LEAVE_NOTIFY) {
        grabbed = grabbed ||
                  reinterpret_cast<xcb_leave_notify_event_t*>(event)->mode == XCB_NOTIFY_MODE_GRAB;
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection_)) return false;
  }
  return mapped && grabbed;
}

}  // namespace quenkar::e2e
