// The classic 3D look: edges, frames and focus dots in the system colours, drawn through a DC.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// Fills `rect` with the system colour `index`.
void FillSysColor(HDC hdc, const RECT& rect, int index);

// A one-pixel frame: top and left in `topLeft`, bottom and right in `bottomRight`; then `rect`
// shrinks by one pixel on each side.
void DrawFrameLines(HDC hdc, RECT& rect, int topLeft, int bottomRight);

// Two-pixel raised and sunken edges (a window frame, a button, a check box); `rect` shrinks.
void DrawRaisedEdge(HDC hdc, RECT& rect);
void DrawSunkenEdge(HDC hdc, RECT& rect);
// The etched line pair of group boxes and separators.
void DrawEtchedFrame(HDC hdc, const RECT& rect);

// The dotted focus rectangle, inverting every other pixel of its outline.
void DrawFocusDots(HDC hdc, const RECT& rect);

}  // namespace quenkar::layer
