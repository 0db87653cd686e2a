// The non-client area computed from the styles: frame, caption, menu bar, edges and scroll bars.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// Both caption bits: WS_DLGFRAME alone is a frame without a title bar.
bool HasCaption(DWORD style);

// Width and height of the outer border band (sizing border, dialog frame or thin border).
SIZE BorderSize(DWORD style, DWORD exStyle);

// The client rectangle inside `windowRect` for a window with these styles, never inverted.
RECT ClientRectFor(const RECT& windowRect, DWORD style, DWORD exStyle, bool hasMenuBar);

// WS_VSCROLL and WS_HSCROLL as far as they have room in the window as it is now: a bar wider
// or taller than the area inside the frame is left out.
DWORD ScrollBarsShown(const Window& window);

// The default answer to WM_NCCALCSIZE for `window` with the window rectangle `windowRect`.
RECT DefaultClientRect(const Window& window, const RECT& windowRect);

bool HasMenuBar(const Window& window);

// The structure WM_GETMINMAXINFO starts from.
MINMAXINFO DefaultMinMaxInfo(const Window& window);

// True when the window's size is limited by the tracking sizes (thick frame or overlapped).
bool HasTrackingLimits(DWORD style);

// Sends WM_GETMINMAXINFO with the defaults and returns what the procedure left in it.
// `window` may be destroyed meanwhile: the caller looks it up again.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);

// WM_NCHITTEST's default answer for a point in screen coordinates.
LRESULT HitTest(const Window& window, POINT screenPoint);

}  // namespace quenkar::layer
