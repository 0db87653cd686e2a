// The layer's one process state. Created on first use and never destroyed, so that static
// destructors of the program can still call into the layer.
#pragma once

#include <memory>

#include "platform/comctl32/comctl_state.h"
#include "platform/core/handle_table.h"
#include "platform/core/journal.h"
#include "platform/display/display.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/kernel32/kernel_state.h"
#include "platform/user32/images/image_state.h"
#include "platform/user32/menus/menu_state.h"
#include "platform/user32/messages/queue_state.h"
#include "platform/user32/windows/window_state.h"

namespace quenkar::layer {

struct Process {
  HandleTable handles;
  Journal journal;
  DWORD lastError = 0;
  std::unique_ptr<Display> display;
  KernelState kernel;
  WindowState windows;
  QueueState queue;
  MenuState menus;
  GdiState gdi;
  ComctlState comctl;
  ImageState images;
};

Process& GetProcess();

// Replaces the whole state with a fresh one on the given display (tests start from here).
void ResetProcess(std::unique_ptr<Display> display);

inline Display& GetDisplay() {
  return *GetProcess().display;
}

// Sets the thread's last error; returns `result` so failures read `return Fail(ERROR_X, FALSE)`.
template <class T>
T Fail(DWORD error, T result) {
  GetProcess().lastError = error;
  return result;
}

}  // namespace quenkar::layer
