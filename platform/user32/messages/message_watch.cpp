/*
 * Keeps the message watches in the shared window state and, when a window's own procedure is about
 * to get a message, calls the callback of each watch on that window.
 */
#include "platform/user32/messages/message_watch.h"

#include <algorithm>
#include <vector>

#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

// A known pair keeps its first callback, and a null watched window is ignored.
void AddMessageWatch(HWND watched, HWND watcher, MessageWatcher callback) {
  auto& watches = User32().windows.messageWatches;
  const bool known = std::ranges::any_of(watches, [&](const MessageWatch& watch) {
    return watch.watched == watched && watch.watcher == watcher;
  });
  if (!known && watched) watches.push_back({watched, watcher, callback});
}

void RemoveMessageWatch(HWND watched, HWND watcher) {
  std::erase_if(User32().windows.messageWatches, [&](const MessageWatch& watch) {
    return watch.watched == watched && watch.watcher == watcher;
  });
}

void NotifyMessageWatches(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam,
                          LPARAM lParam) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || window->procedure != procedure) return;
  // A copy: watchers may add or remove watches while they react.
  std::vector<MessageWatch> watches;
  for (const MessageWatch& watch : User32().windows.messageWatches) {
    if (watch.watched == hwnd) watches.push_back(watch);
  }
  // A watch removed by an earlier callback is still called in this round; one added meanwhile
  // waits for the next message.
  for (const MessageWatch& watch : watches) {
    watch.callback(watch.watcher, hwnd, message, wParam, lParam);
  }
}

}  // namespace quenkar::layer
