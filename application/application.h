// The process-wide application record, the message loop and the way the process ends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32.h"

namespace quenkar {

struct TWindow;

struct TApplication {
  std::string HelpFile;
  HWND Handle = nullptr;
  // The record whose window CreateWindowExA is creating right now, until the window is linked.
  TWindow* CreatingObject = nullptr;
};

// Built before main and never destroyed, so it outlives the static destruction of every form
// whichever file declares the form. (Not constinit: std::string has no constant initialiser
// under every compiler and standard library we build with.)
extern TApplication& Application;

// Returns the last GetMessageA result: 0 after WM_QUIT, -1 after a failure.
std::int32_t Run(TApplication& application);
// Posts the quit message and ends the process with status 1 at once.
[[noreturn]] void Terminate(TApplication& application);

}  // namespace quenkar
