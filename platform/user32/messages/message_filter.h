// Matching messages against a retrieval's filter.
#pragma once

#include <deque>

#include "platform/user32/messages/message_queue.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

inline const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(-1);

inline bool FilterTakesWindow(const MessageFilter& filter, HWND hwnd) {
  if (!filter.hwnd) return true;
  if (filter.hwnd == kThreadMessagesOnly) return hwnd == nullptr;
  return hwnd && IsSelfOrDescendant(FindWindowObject(hwnd), filter.hwnd);
}

inline bool FilterTakesMessage(const MessageFilter& filter, UINT message) {
  if (filter.first == 0 && filter.last == 0) return true;
  return message >= filter.first && message <= filter.last;
}

inline bool FilterTakesCategory(const MessageFilter& filter, UINT category) {
  return filter.categories == 0 || (filter.categories & category) != 0;
}

// The oldest message in `queue` the filter takes; with `remove` it leaves the queue. Messages for
// windows destroyed since they were queued are dropped on the way.
inline bool TakeFirstMatching(std::deque<MSG>& queue, MSG& msg, const MessageFilter& filter,
                              bool remove) {
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->hwnd && !FindWindowObject(it->hwnd)) {
      it = queue.erase(it);
      continue;
    }
    if (FilterTakesWindow(filter, it->hwnd) && FilterTakesMessage(filter, it->message)) {
      msg = *it;
      if (remove) queue.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

}  // namespace quenkar::layer
