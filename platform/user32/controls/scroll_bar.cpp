/*
 * Converts between a scroll bar's values and its pixels, without drawing or storing anything.
 * LayOutScrollBar turns range, page and position into rectangles, PositionAt turns a dragged
 * thumb's offset back into a position, and ScrollRequestAt names the part under a point. Both
 * conversions spread the steps from min to MaxPosition over the track length minus the thumb, so
 * they have to change together.
 */
#include "platform/user32/controls/scroll_bar.h"

#include <algorithm>

#include "platform/core/geometry.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// The smallest thumb Windows draws, half an arrow button.
int MinimumThumb(bool vertical) {
  return GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB) / 2;
}

// Both ends count, so 0 to 100 is 101 values. The sum is 64-bit because the full int range would
// overflow.
long long Range(const ScrollBar& bar) {
  return static_cast<long long>(bar.max) - bar.min + 1;
}

}  // namespace

int MaxPosition(const ScrollBar& bar) {
  // With max 100 and page 10 the last position is 100 - 9 = 91. Pages 0 and 1 both allow max
  // itself, and a page longer than the range gives min.
  const long long last = static_cast<long long>(bar.max) -
                         std::max<long long>(static_cast<long long>(bar.page) - 1, 0);
  return static_cast<int>(std::max<long long>(last, bar.min));
}

bool CanScroll(const ScrollBar& bar) {
  // One disabled arrow does not stop the bar; only both together do.
  return bar.max > bar.min && Range(bar) > bar.page &&
         (bar.disabledArrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH;
}

ScrollBarParts LayOutScrollBar(const ScrollBar& bar, const RECT& rect, bool vertical) {
  ScrollBarParts parts;
  const int length = vertical ? Height(rect) : Width(rect);
  // Arrows are square; on a bar too short for two, they share its length.
  const int arrow = std::min<int>(vertical ? Width(rect) : Height(rect), length / 2);
  const int start = vertical ? rect.top : rect.left, end = start + length;
  auto span = [&](int from, int to) {
    return vertical ? RECT{rect.left, from, rect.right, to} : RECT{from, rect.top, to, rect.bottom};
  };
  parts.lineUp = span(start, start + arrow);
  parts.lineDown = span(end - arrow, end);
  parts.track = span(start + arrow, end - arrow);
  const int trackLength = length - 2 * arrow;
  // Returning here leaves the thumb empty, which callers recognise by its zero width or height.
  if (!CanScroll(bar) || trackLength <= 0) return parts;
  // A track of 168 with range 0 to 100 and page 10 gives 168 * 10 / 101 = 16 pixels. Page 0 takes
  // the system's thumb size.
  int thumb = bar.page == 0
                  ? GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB)
                  : static_cast<int>(trackLength * static_cast<long long>(bar.page) / Range(bar));
  thumb = std::max(thumb, MinimumThumb(vertical));
  if (thumb > trackLength) return parts;
  const int shown = bar.tracking ? bar.trackPos : bar.pos;
  const long long steps = static_cast<long long>(MaxPosition(bar)) - bar.min;
  // With thumb 16 and position 50 of 91 steps, the offset is 152 * 50 / 91 = 83. The clamp keeps a
  // stray position on the track.
  const int offset =
      steps <= 0
          ? 0
          : static_cast<int>(
                (trackLength - thumb) *
                (static_cast<long long>(std::clamp(shown, bar.min, MaxPosition(bar))) - bar.min) /
                steps);
  parts.thumb = span(start + arrow + offset, start + arrow + offset + thumb);
  return parts;
}

int PositionAt(const ScrollBar& bar, const ScrollBarParts& parts, bool vertical, int offset) {
  const int trackLength = vertical ? Height(parts.track) : Width(parts.track);
  const int thumb = vertical ? Height(parts.thumb) : Width(parts.thumb);
  const int room = trackLength - thumb;
  if (room <= 0) return bar.min;
  const long long steps = static_cast<long long>(MaxPosition(bar)) - bar.min;
  // Adding half the room rounds to the nearest step: offset 83 gives (83 * 91 + 76) / 152 = 50,
  // the position that was laid out there.
  const long long position = bar.min + (std::clamp(offset, 0, room) * steps + room / 2) / room;
  return static_cast<int>(position);
}

int ScrollRequestAt(const ScrollBarParts& parts, POINT point, bool vertical) {
  if (Contains(parts.lineUp, point)) return SB_LINEUP;
  if (Contains(parts.lineDown, point)) return SB_LINEDOWN;
  if (!Contains(parts.track, point)) return -1;
  // Without a thumb there is no before or after, so a press on the track asks for nothing.
  if (Width(parts.thumb) <= 0 || Height(parts.thumb) <= 0) return -1;
  if (Contains(parts.thumb, point)) return SB_THUMBTRACK;
  const bool before = vertical ? point.y < parts.thumb.top : point.x < parts.thumb.left;
  return before ? SB_PAGEUP : SB_PAGEDOWN;
}

}  // namespace quenkar::layer
