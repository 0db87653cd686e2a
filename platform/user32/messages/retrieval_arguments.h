// Checking and turning GetMessageA's and PeekMessageA's arguments into a filter.
#pragma once

#include "platform/user32/messages/message_filter.h"

namespace quenkar::layer {

// NULL, -1 (thread messages) or a live window of the thread; otherwise
// ERROR_INVALID_WINDOW_HANDLE.
inline bool ValidRetrievalWindow(HWND hwnd) {
  return !hwnd || hwnd == kThreadMessagesOnly || ValidThreadWindow(hwnd);
}

inline MessageFilter MakeFilter(HWND hwnd, UINT first, UINT last, UINT removeFlags = 0) {
  return {hwnd, first, last, removeFlags >> 16};
}

}  // namespace quenkar::layer
