// Matching messages against a retrieval's filter.
#pragma once

#include "platform/user32/message_queue.h"
#include "platform/user32/window_tree.h"

namespace quenkar::layer {

inline const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(-1);

// A null filter window takes everything, while a real one takes itself and its descendants but no
// thread messages.
inline bool FilterTakesWindow(const MessageFilter& filter, HWND hwnd) {
  if (!filter.hwnd) return true;
  if (filter.hwnd == kThreadMessagesOnly) return hwnd == nullptr;
  return hwnd && IsSelfOrDescendant(FindWindowObject(hwnd), filter.hwnd);
}

// Both ends are inclusive. Only 0 and 0 together mean no range: first 5 with last 0 takes nothing.
inline bool FilterTakesMessage(const MessageFilter& filter, UINT message) {
  if (filter.first == 0 && filter.last == 0) return true;
  return message >= filter.first && message <= filter.last;
}

// One shared bit is enough.
inline bool FilterTakesCategory(const MessageFilter& filter, UINT category) {
  return filter.categories == 0 || (filter.categories & category) != 0;
}

}  // namespace quenkar::layer
