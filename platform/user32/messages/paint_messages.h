// Which window WM_PAINT goes to next.
#pragma once

#include "platform/user32/messages/message_queue.h"
#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// The first visible window that needs painting (non-empty update region or an internal-paint
// request) and that the filter takes: top-level windows from the top of the z-order, a parent
// before its children. Hidden windows and everything below them are skipped.
Window* FindWindowToPaint(const MessageFilter& filter);

}  // namespace quenkar::layer
