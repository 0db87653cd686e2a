// Turning input events into messages, at the moment a retrieval reaches them.
#pragma once

#include <optional>

#include "platform/user32/input/input_event.h"
#include "platform/user32/messages/message_queue.h"

namespace quenkar::layer {

// The oldest converted input message the filter takes, converting raw events as needed.
bool TakeInputMessage(MSG& msg, const MessageFilter& filter, bool remove);

// Each updates the cursor or key state, sends what Windows sends on the way (hit test, mouse
// activation, WM_SETCURSOR) and gives the message to retrieve, or nothing when the event is
// discarded.
std::optional<MSG> ConvertMouseEvent(const InputEvent& event);
std::optional<MSG> ConvertKeyEvent(const InputEvent& event);

// The window under a screen point and its answer to WM_NCHITTEST; none where no window is.
struct MouseTarget {
  HWND hwnd = nullptr;
  LRESULT hitCode = HTNOWHERE;
};
MouseTarget HitTarget(POINT point);

// Where the cursor now is: the watched window hears that the cursor left its area, once.
void NoticeMouseLeave(const MouseTarget& under);

}  // namespace quenkar::layer
