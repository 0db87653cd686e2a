// What a press on a scroll bar starts: the request at once, repeated by a timer while the button
// stays down on the part, or the thumb dragged with SB_THUMBTRACK and dropped with
// SB_THUMBPOSITION; SB_ENDSCROLL when the button comes up.
#pragma once

#include "platform/user32/controls/scroll_bar_place.h"

namespace quenkar::layer {

// `press` in screen coordinates. Returns when the button comes up.
void TrackScrollBar(const ScrollBarPlace& place, POINT press);

}  // namespace quenkar::layer
