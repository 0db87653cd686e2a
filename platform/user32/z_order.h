// Z-order of siblings, topmost first. Top-level windows with WS_EX_TOPMOST stay above the
// others, and owned windows stay above their owner.
#pragma once

#include <vector>

#include "platform/user32/window.h"

namespace quenkar::layer {

// Where a window enters `siblings` when it goes to the top of its band (topmost or not).
std::size_t TopPlace(const std::vector<HWND>& siblings, bool topmost);

// True when `insertAfter` asks for no change for `window` (itself, the window directly above,
// or HWND_TOP/HWND_BOTTOM/HWND_TOPMOST where the window already is).
bool IsSamePlace(const Window& window, HWND insertAfter);

// True when `insertAfter` is a special value or a sibling of `window`.
bool IsValidInsertAfter(const Window& window, HWND insertAfter);

// Moves `window` in its sibling list as `insertAfter` says (special value or sibling); updates
// WS_EX_TOPMOST for HWND_TOPMOST/HWND_NOTOPMOST. `withOwned` lifts its owned windows above it.
void PlaceInZOrder(Window& window, HWND insertAfter, bool withOwned);

// The window directly above `window`, or HWND_TOP when it is first.
HWND WindowAbove(const Window& window);

}  // namespace quenkar::layer
