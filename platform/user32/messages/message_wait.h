// What a retrieval does when nothing is there: present damage, let the stand-in act, wait.
#pragma once

#include "platform/user32/messages/message_queue.h"

namespace quenkar::layer {

// Waits until a retrieval with `filter` may find something: presents pending damage, asks the
// user's stand-in, lets the next timer fall due (advancing the virtual clock or sleeping until
// then), or waits for display input. Returns false when nothing can ever arrive: a headless
// display, no timer the filter takes, and nothing from the stand-in; or a display that has gone.
bool WaitForMessage(const MessageFilter& filter);

// How long a retrieval that ran out of memory waits at most before it tries again.
inline constexpr int kShortagePause = 50;  // milliseconds

// The wait after a retrieval ran out of memory: as WaitForMessage but without presenting (the
// frame is put once memory allows), and on a display for at most kShortagePause, so that memory
// coming back is noticed. False when nothing can ever arrive.
bool WaitAfterShortage(const MessageFilter& filter);

}  // namespace quenkar::layer
