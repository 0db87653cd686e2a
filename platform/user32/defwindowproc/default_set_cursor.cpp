// Default processing of WM_SETCURSOR: a child's parent decides first; over the client area the
// class cursor of the window under the mouse; sizing cursors on a sizing border; else the arrow.
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_images.h"

namespace quenkar::layer {

namespace {

LPCSTR FrameCursor(int hitTest) {
  switch (hitTest) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return nullptr;
  }
}

}  // namespace

LRESULT DefaultSetCursor(HWND hwnd, HWND under, LPARAM lParam) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return FALSE;
  if ((window->style & WS_CHILD) && window->parent &&
      SendMessageA(window->parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), lParam))
    return TRUE;
  const int hitTest = static_cast<short>(LOWORD(lParam));
  if (hitTest == HTCLIENT) {
    const Window* target = FindWindowObject(under);
    const HCURSOR cursor = target && target->windowClass ? target->windowClass->cursor : nullptr;
    if (!cursor) return FALSE;
    SetCursor(cursor);
    return TRUE;
  }
  if (hitTest == HTERROR) return FALSE;
  window = Refind(hwnd);
  const LPCSTR frame = window && (window->style & WS_THICKFRAME) ? FrameCursor(hitTest) : nullptr;
  SetCursor(LoadCursorA(nullptr, frame ? frame : IDC_ARROW));
  return TRUE;
}

}  // namespace quenkar::layer
