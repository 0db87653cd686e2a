// The thread's message queue: posted messages, input, timers, quit state and key state.
#pragma once

#include <deque>

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

struct QueueState {
  std::deque<MSG> posted;
  bool quitPending = false;
  int quitCode = 0;
};

}  // namespace quenkar::layer
