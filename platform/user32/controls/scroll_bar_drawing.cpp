/*
 * Draws a whole scroll bar, for either orientation, from its state and rectangle. DrawScrollBar
 * has LayOutScrollBar place the parts, then paints the arrows, the track, a held page area and
 * finally the thumb, so later parts lie over earlier ones. No drawing state is kept between calls,
 * and the brushes and bitmap created here are deleted before the function that uses them returns.
 */
#include "platform/user32/controls/scroll_bar_drawing.h"

#include "platform/core/geometry.h"
#include "platform/user32/controls/classic_look.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

enum class Direction { Up, Down, Left, Right };

// Takes an actual colour, where FillSysColor takes a system colour index.
void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

// A small filled triangle pointing the arrow's way, centred in `box`.
void DrawGlyph(HDC hdc, const RECT& box, Direction direction, COLORREF color) {
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  // Strip 0 is the tip, one pixel across, and strip 3 the base, seven across. Each direction
  // covers the same four rows or columns, from two before the centre to one after it.
  for (int i = 0; i < 4; ++i) {
    switch (direction) {
      case Direction::Up:
        FillColor(hdc, {cx - i, cy - 2 + i, cx + i + 1, cy - 1 + i}, color);
        break;
      case Direction::Down:
        FillColor(hdc, {cx - i, cy + 1 - i, cx + i + 1, cy + 2 - i}, color);
        break;
      case Direction::Left:
        FillColor(hdc, {cx - 2 + i, cy - i, cx - 1 + i, cy + i + 1}, color);
        break;
      case Direction::Right:
        FillColor(hdc, {cx + 1 - i, cy - i, cx + 2 - i, cy + i + 1}, color);
        break;
    }
  }
}

void DrawArrow(HDC hdc, RECT rect, Direction direction, bool pressed, bool enabled) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // A pressed arrow has a flat one-pixel frame in place of the two-pixel raised edge, and its
  // glyph moves one pixel right and down.
  if (pressed) {
    DrawFrameLines(hdc, rect, COLOR_3DSHADOW, COLOR_3DSHADOW);
  } else {
    DrawRaisedEdge(hdc, rect);
  }
  FillSysColor(hdc, rect, COLOR_3DFACE);
  const RECT glyph = pressed ? Offset(rect, 1, 1) : rect;
  if (!enabled) {
    // The highlight copy comes first, so that the shadow-coloured glyph covers it and looks
    // engraved.
    DrawGlyph(hdc, Offset(glyph, 1, 1), direction, GetSysColor(COLOR_3DHIGHLIGHT));
    DrawGlyph(hdc, glyph, direction, GetSysColor(COLOR_3DSHADOW));
    return;
  }
  DrawGlyph(hdc, glyph, direction, GetSysColor(COLOR_BTNTEXT));
}

// The classic track: highlight and face pixels in a checkerboard, as 32-bit pixels (0x00RRGGBB).
HBITMAP DottedPattern() {
  const auto pixel = [](int color) {
    const COLORREF rgb = GetSysColor(color);
    // A COLORREF keeps red in its low byte and these pixels keep blue there, so the order is
    // reversed: 0x00112233 becomes 0x00332211.
    return static_cast<DWORD>(GetRValue(rgb)) << 16 | GetGValue(rgb) << 8 | GetBValue(rgb);
  };
  const DWORD light = pixel(COLOR_3DHIGHLIGHT), face = pixel(COLOR_3DFACE);
  DWORD bits[8 * 8];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) bits[y * 8 + x] = (x + y) % 2 ? face : light;
  // Since 8 is even, the checkerboard continues unbroken from one tile to the next. The caller has
  // to delete the bitmap.
  return CreateBitmap(8, 8, 1, 32, bits);
}

// A pattern brush paints from its bitmap, which lives until the brush has gone.
void FillTrack(HDC hdc, const RECT& track, HBRUSH brush) {
  // A brush passed in belongs to the caller and is not deleted; null selects the dotted pattern.
  if (brush) {
    FillRect(hdc, &track, brush);
    return;
  }
  HBITMAP pattern = DottedPattern();
  HBRUSH dotted = CreatePatternBrush(pattern);
  FillRect(hdc, &track, dotted);
  DeleteObject(dotted);
  DeleteObject(pattern);
}

}  // namespace

// `pressed` is a request code as ScrollRequestAt returns it. SB_LINEUP is 0, so "nothing pressed"
// needs another value, such as -1.
void DrawScrollBar(HDC hdc, const ScrollBar& bar, const RECT& rect, bool vertical, int pressed,
                   HBRUSH track) {
  const ScrollBarParts parts = LayOutScrollBar(bar, rect, vertical);
  // A bar that cannot scroll shows both arrows disabled, whatever its arrow flags say.
  const bool scrolls = CanScroll(bar);
  DrawArrow(hdc, parts.lineUp, vertical ? Direction::Up : Direction::Left, pressed == SB_LINEUP,
            scrolls && !(bar.disabledArrows & ESB_DISABLE_LTUP));
  DrawArrow(hdc, parts.lineDown, vertical ? Direction::Down : Direction::Right,
            pressed == SB_LINEDOWN, scrolls && !(bar.disabledArrows & ESB_DISABLE_RTDN));
  FillTrack(hdc, parts.track, track);
  if (Width(parts.thumb) <= 0 || Height(parts.thumb) <= 0) return;
  // The held page part darkens between the thumb and the end it moves to.
  if (pressed == SB_PAGEUP || pressed == SB_PAGEDOWN) {
    // For a track from 16 to 184 with the thumb from 99 to 115, a held page up darkens 16 to 99
    // and a held page down 115 to 184.
    RECT page = parts.track;
    if (pressed == SB_PAGEUP) {
      (vertical ? page.bottom : page.right) = vertical ? parts.thumb.top : parts.thumb.left;
    } else {
      (vertical ? page.top : page.left) = vertical ? parts.thumb.bottom : parts.thumb.right;
    }
    FillSysColor(hdc, page, COLOR_3DDKSHADOW);
  }
  // A copy, because DrawRaisedEdge shrinks the rectangle it is given to the inner face that is
  // filled next.
  RECT thumb = parts.thumb;
  DrawRaisedEdge(hdc, thumb);
  FillSysColor(hdc, thumb, COLOR_3DFACE);
}

}  // namespace quenkar::layer
