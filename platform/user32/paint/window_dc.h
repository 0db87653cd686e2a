// Device contexts of windows, opened for USER32's GetDC, GetWindowDC and BeginPaint.
#pragma once

#include "platform/core/region.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

enum class WindowDCArea { Client, Window };

// A common DC with the defaults of a new DC, drawing into the top-level surface of `hwnd` with
// its origin at the client area (or the window's corner) and clipped to it. `paintClip`, in
// client coordinates, further restricts drawing (BeginPaint passes the update region).
// Returns null for an invalid window.
HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip);

// Releases a DC from OpenWindowDC; FALSE when `hdc` is not a DC of `hwnd`.
BOOL CloseWindowDC(HWND hwnd, HDC hdc);

}  // namespace quenkar::layer
