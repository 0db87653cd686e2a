// Finding the scroll bar a call names: a window's own bars in its non-client area, or a
// scroll-bar control (SB_CTL), with where it is drawn and whom it tells about the user's requests.
#pragma once

#include <optional>

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

struct ScrollBarPlace {
  HWND hwnd = nullptr;  // the window that owns the bar
  int which = SB_VERT;  // SB_HORZ, SB_VERT or SB_CTL
  ScrollBar* bar = nullptr;
  bool vertical = true;
  RECT rect{};              // window coordinates for a window's bar, client ones for a control
  HWND notify = nullptr;    // receives WM_HSCROLL / WM_VSCROLL
  LPARAM notifyLParam = 0;  // the control, or 0 for a window's own bar
};

// None for a bad window, a bar name out of range, or SB_CTL on a window that is not a
// scroll-bar control.
std::optional<ScrollBarPlace> FindScrollBar(HWND hwnd, int which);

// Draws the bar as it is now, `pressed` the part held down (or -1).
void RepaintScrollBar(const ScrollBarPlace& place, int pressed = -1);

// Draws both of a window's own bars into its window DC, where its styles show them.
void PaintWindowScrollBars(HWND hwnd);

bool IsScrollBarControl(const Window& window);

}  // namespace quenkar::layer
