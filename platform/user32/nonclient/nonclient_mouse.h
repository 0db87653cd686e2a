// Mouse presses on the frame, as DefWindowProcA handles WM_NCLBUTTONDOWN.
#pragma once

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Caption buttons track the press until release, the caption and edges start a move or size,
// the system menu opens its menu.
LRESULT DefaultNonClientButtonDown(HWND hwnd, WPARAM hitTest, LPARAM lParam);

}  // namespace quenkar::layer
