// The window class "TForm" and the window procedure every form window is served by.
#pragma once

#include <string>

#include "platform/win32.h"
#include "window/window_record.h"

namespace quenkar {

ATOM RegisterFormClass(const std::string& className);
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsMouseMessage(UINT message);

}  // namespace quenkar
