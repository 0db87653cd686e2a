// WM_PAINT of the layer's Static and Button controls, the look of their current state, and the
// background of dialogs.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

LRESULT PaintStaticControl(HWND hwnd);
LRESULT PaintButtonControl(HWND hwnd);
// A button whose state changed draws itself during the call, asking its parent for colours then.
void RepaintButtonNow(HWND hwnd);

// WM_SETTEXT of a control that shows its text: stored by default processing, then drawn anew.
LRESULT SetControlText(HWND hwnd, WPARAM wParam, LPARAM lParam);

// A dialog's WM_ERASEBKGND: its client area in the brush of WM_CTLCOLORDLG.
LRESULT EraseDialogBackground(HWND hwnd, HDC hdc);

}  // namespace quenkar::layer
