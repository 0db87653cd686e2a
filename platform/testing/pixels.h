// Reading pixels of the screen or a window, and saving them as BMP files for inspection.
#pragma once

#include <string>

#include "platform/win32/base.h"

namespace quenkar::testing {

// What the screen shows at (x, y): the visible top-level windows in z-order over the desktop.
// CLR_INVALID (0xFFFFFFFF) outside the screen.
COLORREF ScreenPixel(int x, int y);

// A pixel of a window's surface, at (x, y) from the window's top-left corner or from its client
// area's, whether or not the window is shown. CLR_INVALID outside the window or for a bad handle.
COLORREF WindowPixel(HWND hwnd, int x, int y);
COLORREF ClientPixel(HWND hwnd, int x, int y);

// 24-bit BMP files of the screen or of one window; false when the file cannot be written.
bool SaveScreenBitmap(const std::string& path);
bool SaveWindowBitmap(HWND hwnd, const std::string& path);

}  // namespace quenkar::testing
