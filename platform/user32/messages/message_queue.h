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

// Waits until a retrieval with `filter` may find something: presents pending damage, calls the
// idle hook, lets the next timer fall due (advancing the virtual clock or sleeping until then),
// or waits for display input. Returns false when nothing can ever arrive: a headless display,
// no timer the filter takes, and nothing from the idle hook; or a display that has gone.
bool WaitForMessage(const MessageFilter& filter);

// How long a retrieval that ran out of memory waits at most before it tries again.
inline constexpr int kShortagePause = 50;  // milliseconds

// The wait after a retrieval ran out of memory: as WaitForMessage but without presenting (the
// frame is put once memory allows), and on a display for at most kShortagePause, so that memory
// coming back is noticed. False when nothing can ever arrive.
bool WaitAfterShortage(const MessageFilter& filter);

// Windows' limit of messages posted to one queue and not yet retrieved.
inline constexpr std::size_t kPostedMessageQuota = 10000;

// Appends to the posted queue, stamped with the clock and the cursor position; false with
// ERROR_NOT_ENOUGH_QUOTA when the queue holds its quota already.
bool PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quenkar::layer
