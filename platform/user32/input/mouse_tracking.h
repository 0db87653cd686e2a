// The modal mouse loops of the non-client area: caption buttons, moving and sizing.
#pragma once

#include <functional>

#include "platform/win32/base.h"

namespace quenkar::layer {

// Holds the capture for `hwnd` and takes mouse messages from the queue until the left button
// comes up, calling `onMove` with each new cursor position (screen coordinates); everything else
// that arrives is dispatched. On a real display it waits for the release; on the headless one,
// when nothing is left to retrieve, the loop ends as if the button had been released at the last
// position, so no loop can wait for ever without a user. The
// capture is released before it returns the release point.
POINT TrackMouse(HWND hwnd, POINT start, const std::function<void(POINT)>& onMove);

}  // namespace quenkar::layer
