// WM_PAINT of the layer's Static and Button controls, the look of their current state, and the
// background of dialogs.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

LRESULT PaintStaticControl(HWND hwnd);
LRESULT PaintButtonControl(HWND hwnd);

// A dialog's WM_ERASEBKGND: its client area in the brush of WM_CTLCOLORDLG.
LRESULT EraseDialogBackground(HWND hwnd, HDC hdc);

}  // namespace quenkar::layer
