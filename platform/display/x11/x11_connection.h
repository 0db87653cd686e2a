// One connection to an X server: the screen we draw on, its atoms, and what the server offers.
// Losing the connection ends the program: nothing above the display could go on without it.
#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <string>

#include "platform/display/x11/x11_atoms.h"

namespace quenkar::layer::x11 {

class Connection {
 public:
  // Connects to `displayName` (null: $DISPLAY). Returns null, with the reason in `error`, when
  // the server is unreachable or offers no 24-bit true-colour visual with 32-bit pixels.
  static std::unique_ptr<Connection> Open(const char* displayName, std::string& error);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  xcb_connection_t* get() const { return connection_; }
  const xcb_screen_t& screen() const { return *screen_; }
  xcb_window_t root() const { return screen_->root; }
  const Atoms& atoms() const { return atoms_; }
  xcb_gcontext_t gc() const { return gc_; }      // for putting images, no graphics exposures
  bool swapBytes() const { return swapBytes_; }  // the server wants most significant byte first
  int fd() const { return xcb_get_file_descriptor(connection_); }

  // Flushes; ends the program when the connection is gone.
  void Flush();
  // Ends the program when the connection is gone.
  void CheckAlive() const;
  // True while a window manager runs (it owns the substructure redirect of the root).
  bool HasWindowManager() const;

 private:
  Connection(xcb_connection_t* connection, xcb_screen_t* screen);

  xcb_connection_t* connection_;
  xcb_screen_t* screen_;
  Atoms atoms_;
  xcb_gcontext_t gc_ = XCB_NONE;
  bool swapBytes_ = false;
};

// Prints why the X connection ended and exits with a failure status.
[[noreturn]] void ConnectionLost(int xcbError);

}  // namespace quenkar::layer::x11
