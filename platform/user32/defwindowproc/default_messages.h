// Family header of DefWindowProcA's longer handlers, one family a file in this folder (system
// commands, position and paint messages, WM_SETCURSOR, the move and size loop, the system keys).
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// system_command.cpp
LRESULT DefaultSystemCommand(HWND hwnd, WPARAM command, LPARAM lParam);
LRESULT DefaultNonClientDoubleClick(HWND hwnd, WPARAM hitTest, LPARAM screenPoint);

// default_position_messages.cpp
LRESULT DefaultWindowPosChanging(HWND hwnd, WINDOWPOS* pos);
LRESULT DefaultWindowPosChanged(HWND hwnd);
LRESULT DefaultShowWindow(HWND hwnd, WPARAM shown, LPARAM status);

// default_paint_messages.cpp
LRESULT DefaultEraseBackground(HWND hwnd, HDC hdc);
LRESULT DefaultPaint(HWND hwnd);
LRESULT DefaultControlColor(UINT message, HDC hdc);

// default_set_cursor.cpp
LRESULT DefaultSetCursor(HWND hwnd, HWND under, LPARAM lParam);

// move_size_loop.cpp
void RunMoveLoop(HWND hwnd, POINT start);
void RunSizeLoop(HWND hwnd, int edgeCode, POINT start);

// default_keys.cpp
LRESULT DefaultSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam);
LRESULT DefaultSysKeyUp(HWND hwnd, WPARAM key);
LRESULT DefaultSysChar(HWND hwnd, WPARAM character, LPARAM lParam);

}  // namespace quenkar::layer
