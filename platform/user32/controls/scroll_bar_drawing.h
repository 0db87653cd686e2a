// How a scroll bar looks, classic style: raised arrow buttons, the dotted track and a raised
// thumb; arrows that cannot scroll are greyed.
#pragma once

#include "platform/user32/controls/scroll_bar.h"

namespace quenkar::layer {

// `pressed` is the request of the part held down (SB_LINEUP, SB_LINEDOWN, SB_PAGEUP,
// SB_PAGEDOWN), or -1; `track` paints the track, null for the classic dotted one.
void DrawScrollBar(HDC hdc, const ScrollBar& bar, const RECT& rect, bool vertical, int pressed,
                   HBRUSH track);

}  // namespace quenkar::layer
