// TrackMouseEvent's leave watch, as mouse routing keeps it up to date.
#pragma once

#include "platform/user32/input/mouse_routing.h"

namespace quenkar::layer {

// Where the cursor now is: the watched window hears that the cursor left its area, once.
void NoticeMouseLeave(const MouseTarget& under);

}  // namespace quenkar::layer
