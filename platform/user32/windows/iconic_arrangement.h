// Where minimised windows go: slots in rows from the bottom-left corner of the parent's client
// area, or of the work area for owned windows and for top-level windows the display keeps on
// screen; far off the screen for the top-level windows the desktop hides.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// The rectangle `window` takes as it is minimised, in the coordinates of its rectangles: the
// first slot no other minimised window of the same area holds.
RECT IconicRect(const Window& window);

}  // namespace quenkar::layer
