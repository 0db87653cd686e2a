// Hot tracking of a window's menu bar while no menu is open: the entry under the pointer is
// drawn raised, and goes back when the pointer leaves it.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// WM_NCMOUSEMOVE's default processing: `hit` and the screen point the message carries.
void TrackMenuBarHover(HWND hwnd, WPARAM hit, POINT screen);
// The pointer left the window's non-client area, or a menu opens: no entry is hot.
void EndMenuBarHover(HWND hwnd);
// The hot entry of the window's bar, or -1.
int HotMenuBarEntry(HWND hwnd);

}  // namespace quenkar::layer
