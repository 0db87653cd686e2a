// Family header of the untraced window calls, each defined beside its public call in this folder
// (create_window.cpp, destroy_window.cpp, ...): the layer's own uses of the calls the journal
// traces, the same behaviour without a journal entry, so that a trace shows only what the
// program called.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

HWND CreateWindowUntraced(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                          int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                          LPVOID param);
BOOL DestroyWindowUntraced(HWND hwnd);
BOOL ShowWindowUntraced(HWND hwnd, int command);
BOOL SetWindowPosUntraced(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
LONG_PTR SetWindowLongPtrUntraced(HWND hwnd, int index, LONG_PTR value);
BOOL EnableWindowUntraced(HWND hwnd, BOOL enable);

}  // namespace quenkar::layer
