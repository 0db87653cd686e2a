// Mouse events into messages, at the moment a retrieval reaches them.
#pragma once

#include <optional>

#include "platform/user32/input/input_event.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Updates the cursor position and button state, sends what Windows sends on the way (hit test,
// mouse activation, WM_SETCURSOR) and gives the message to retrieve, or nothing when the event
// is discarded.
std::optional<MSG> ConvertMouseEvent(const InputEvent& event);

// The window under a screen point and its answer to WM_NCHITTEST; none where no window is.
struct MouseTarget {
  HWND hwnd = nullptr;
  LRESULT hitCode = HTNOWHERE;
};
MouseTarget HitTarget(POINT point);

}  // namespace quenkar::layer
