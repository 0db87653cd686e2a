// Key events into messages, at the moment a retrieval reaches them.
#pragma once

#include <optional>

#include "platform/user32/input/input_event.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Updates the key state and gives the message to retrieve for the window with the focus (or the
// active one), or nothing when the event is discarded.
std::optional<MSG> ConvertKeyEvent(const InputEvent& event);

}  // namespace quenkar::layer
