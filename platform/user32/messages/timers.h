// The thread's timers, as retrieval and waiting see them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/queue_state.h"

namespace quenkar::layer {

// The timer due at `now` that the filter takes, earliest first. Timers of destroyed windows are
// dropped on the way.
Timer* FindDueTimer(const MessageFilter& filter, std::uint64_t now);

// When the next timer that the filter takes falls due, if there is one.
std::optional<std::uint64_t> NextTimerDue(const MessageFilter& filter);

}  // namespace quenkar::layer
