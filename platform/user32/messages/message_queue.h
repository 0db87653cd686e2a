// The thread's queue, as the layer's retrieval functions and modal loops use it.
#pragma once

#include <cstddef>

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Which messages a retrieval may take: GetMessageA's and PeekMessageA's filter arguments.
struct MessageFilter {
  HWND hwnd = nullptr;  // null: every message; (HWND)-1: thread messages only; else a subtree
  UINT first = 0;
  UINT last = 0;        // first == last == 0: no range
  UINT categories = 0;  // QS_ bits from PM_QS_ flags; 0: every category
};

// Takes the next message in Windows' order (posted, quit, input, paint, timer). With `remove`
// false the message stays. Returns false when nothing is available now.
bool RetrieveMessage(MSG& msg, const MessageFilter& filter, bool remove);

// Windows' limit of messages posted to one queue and not yet retrieved.
inline constexpr std::size_t kPostedMessageQuota = 10000;

// Appends to the posted queue, stamped with the clock and the cursor position; false with
// ERROR_NOT_ENOUGH_QUOTA when the queue holds its quota already.
bool PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quenkar::layer
