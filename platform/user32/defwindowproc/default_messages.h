// The parts of DefWindowProcA that need more than a few lines, one family a file.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

LRESULT DefaultSystemCommand(HWND hwnd, WPARAM command, LPARAM lParam);
LRESULT DefaultWindowPosChanging(HWND hwnd, WINDOWPOS* pos);
LRESULT DefaultWindowPosChanged(HWND hwnd);
LRESULT DefaultShowWindow(HWND hwnd, WPARAM shown, LPARAM status);
LRESULT DefaultNonClientDoubleClick(HWND hwnd, WPARAM hitTest, LPARAM screenPoint);

}  // namespace quenkar::layer

namespace quenkar::layer {

LRESULT DefaultEraseBackground(HWND hwnd, HDC hdc);
LRESULT DefaultPaint(HWND hwnd);
LRESULT DefaultControlColor(UINT message, HDC hdc);
LRESULT DefaultSetCursor(HWND hwnd, HWND under, LPARAM lParam);

}  // namespace quenkar::layer

namespace quenkar::layer {

LRESULT DefaultNonClientButtonDown(HWND hwnd, WPARAM hitTest, LPARAM lParam);
void RunMoveLoop(HWND hwnd, POINT start);
void RunSizeLoop(HWND hwnd, int edgeCode, POINT start);
LRESULT DefaultSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam);
LRESULT DefaultSysKeyUp(HWND hwnd, WPARAM key);
LRESULT DefaultSysChar(HWND hwnd, WPARAM character, LPARAM lParam);

}  // namespace quenkar::layer
