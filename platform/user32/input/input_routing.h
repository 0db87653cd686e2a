// Turning input events into messages, at the moment a retrieval reaches them.
#pragma once

#include "platform/user32/messages/message_queue.h"

namespace quenkar::layer {

// The oldest converted input message the filter takes, converting raw events as needed.
bool TakeInputMessage(MSG& msg, const MessageFilter& filter, bool remove);

}  // namespace quenkar::layer
