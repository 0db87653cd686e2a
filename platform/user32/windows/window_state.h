// The thread's window tree and window classes.
#pragma once

#include <memory>
#include <vector>

#include "platform/user32/messages/message_watch.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_list.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

struct WindowState {
  std::vector<std::unique_ptr<WindowClass>> classes;
  WindowList topLevel;  // z-order, topmost first
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  HWND desktop = nullptr;  // made on first use
  ATOM nextAtom = 0xC000;
  unsigned cascadeStep = 0;  // next default position for CW_USEDEFAULT
  bool predefinedClassesRegistered = false;
  bool menuKeyAlone = false;                 // Alt or F10 is down and no other key came since
  std::vector<MessageWatch> messageWatches;  // see message_watch.h
};

}  // namespace quenkar::layer
