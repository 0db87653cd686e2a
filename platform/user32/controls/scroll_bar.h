// A scroll bar's state and where its parts are: the window's own bars in the non-client area and
// the scroll-bar control share both.
#pragma once

#include "platform/win32/base.h"
#include "platform/win32/user32_scroll.h"

namespace quenkar::layer {

struct ScrollBar {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = 0;  // ESB_DISABLE_ bits
  bool tracking = false;    // the thumb is being dragged: trackPos is where
};

// The highest position the page allows.
int MaxPosition(const ScrollBar& bar);

// The parts of a bar laid out in `rect`: the two arrow buttons, the track between them and the
// thumb on it (empty when the bar cannot scroll).
struct ScrollBarParts {
  RECT lineUp{}, lineDown{}, track{}, thumb{};
};
ScrollBarParts LayOutScrollBar(const ScrollBar& bar, const RECT& rect, bool vertical);

// The position a thumb dragged to `offset` pixels from the track's start stands for.
int PositionAt(const ScrollBar& bar, const ScrollBarParts& parts, bool vertical, int offset);

// Where a point falls, as the request that a press there starts (SB_LINEUP ... SB_THUMBTRACK),
// or -1 outside the bar.
int ScrollRequestAt(const ScrollBarParts& parts, POINT point, bool vertical);

// Whether the bar can scroll at all: a range longer than the page, and not disabled.
bool CanScroll(const ScrollBar& bar);

}  // namespace quenkar::layer
