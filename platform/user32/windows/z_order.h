// Z-order of siblings, topmost first. Top-level windows with WS_EX_TOPMOST stay above the
// others, and owned windows stay above their owner.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

bool IsTopmostWindow(HWND hwnd);

// Where a window enters `siblings` when it goes to the top of its band (topmost or not).
template <class List>
std::size_t TopPlace(const List& siblings, bool topmost) {
  if (topmost) return 0;
  std::size_t place = 0;
  while (place < siblings.size() && IsTopmostWindow(siblings[place])) ++place;
  return place;
}

// The index of `hwnd` in `siblings`, -1 when absent.
template <class List>
std::ptrdiff_t PlaceOf(const List& siblings, HWND hwnd) {
  const auto found = std::find(siblings.begin(), siblings.end(), hwnd);
  return found == siblings.end() ? -1 : found - siblings.begin();
}

// True when `insertAfter` asks for no change for `window` (itself, the window directly above,
// or HWND_TOP/HWND_BOTTOM/HWND_TOPMOST where the window already is).
bool IsSamePlace(const Window& window, HWND insertAfter);

// HWND_TOP, HWND_BOTTOM, HWND_TOPMOST or HWND_NOTOPMOST.
bool IsSpecialInsertAfter(HWND insertAfter);

// True when `insertAfter` is a special value or a sibling of `window`.
bool IsValidInsertAfter(const Window& window, HWND insertAfter);

// Moves `window` in its sibling list as `insertAfter` says (special value or sibling); updates
// WS_EX_TOPMOST for HWND_TOPMOST/HWND_NOTOPMOST. `withOwned` lifts its owned windows above it.
void PlaceInZOrder(Window& window, HWND insertAfter, bool withOwned);

// The window directly above `window`, or HWND_TOP when it is first.
HWND WindowAbove(const Window& window);

}  // namespace quenkar::layer
