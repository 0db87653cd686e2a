// Input for a menu loop sent only once the loop waits for it: the server has mapped a drop-down
// (an override-redirect window) and the layer has grabbed the pointer. A fixed pause before the
// input loses it on a loaded machine: a click outside every window before the grab goes to the
// root and the menu never closes.
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <thread>

namespace quenkar::e2e {

class MenuWaitWatch {
 public:
  // Watches from a connection of its own, which sees every map under the root and the crossing
  // a grab makes. The pointer must be over the root itself, so that the grab leaves it.
  explicit MenuWaitWatch(const std::string& display);
  ~MenuWaitWatch();
  MenuWaitWatch(const MenuWaitWatch&) = delete;
  MenuWaitWatch& operator=(const MenuWaitWatch&) = delete;

  // Runs `xdotool arguments` on a thread of its own once the menu waits, or after ten seconds
  // without that, so that the loop never waits forever.
  void XdotoolWhenMenuWaits(const std::string& arguments);
  // Waits for the input to have been sent; whether the menu was seen waiting first.
  bool Finish();

 private:
  bool WaitForMenu();

  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  std::thread thread_;
  bool sawMenu_ = false;
};

}  // namespace quenkar::e2e
