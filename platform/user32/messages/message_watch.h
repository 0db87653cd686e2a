// Watching another window's messages without replacing its procedure (a tooltip's TTF_SUBCLASS
// tools). A watcher sees every message delivered to the watched window's own procedure just
// before it runs; it can neither change, swallow nor answer the message.
#pragma once

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

using MessageWatcher = void (*)(HWND watcher, HWND watched, UINT message, WPARAM wParam,
                                LPARAM lParam);

struct MessageWatch {
  HWND watched = nullptr;
  HWND watcher = nullptr;
  MessageWatcher callback = nullptr;
};

// Adding the same pair twice keeps one watch.
void AddMessageWatch(HWND watched, HWND watcher, MessageWatcher callback);
void RemoveMessageWatch(HWND watched, HWND watcher);

// Called by the layer when `procedure` is about to receive a message for `hwnd`; only the
// window's own procedure counts, so a subclass passing the message on is not seen twice.
void NotifyMessageWatches(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quenkar::layer
