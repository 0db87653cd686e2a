// Default processing of WM_PAINT (validate through BeginPaint/EndPaint), WM_ERASEBKGND (the
// class background brush) and the WM_CTLCOLOR* family (system colours).
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

LRESULT DefaultEraseBackground(HWND hwnd, HDC hdc) {
  const Window* window = FindWindowObject(hwnd);
  // Zero tells the sender that nothing was erased, so a class without a background brush leaves
  // the background to the window's own painting.
  if (!window || !window->windowClass || !window->windowClass->background) return 0;
  // The device context counts from the client area's corner, so only the size of clientRect
  // matters: left 10 and right 110 become 0 and 100.
  RECT client{0, 0, Width(window->clientRect), Height(window->clientRect)};
  return FillRect(hdc, &client, window->windowClass->background) ? 1 : 0;
}

LRESULT DefaultPaint(HWND hwnd) {
  PAINTSTRUCT paint;
  // Nothing is drawn, but the pair must run: an update region left in place would bring WM_PAINT
  // back again and again.
  if (BeginPaint(hwnd, &paint)) EndPaint(hwnd, &paint);
  return 0;
}

LRESULT DefaultControlColor(UINT message, HDC hdc) {
  int text = COLOR_WINDOWTEXT, background = COLOR_BTNFACE, brush = COLOR_BTNFACE;
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      background = brush = COLOR_WINDOW;
      break;
    case WM_CTLCOLORSCROLLBAR:
      text = COLOR_BTNFACE;
      background = COLOR_BTNHIGHLIGHT;
      brush = COLOR_SCROLLBAR;
      break;
    default:
      break;
  }
  SetTextColor(hdc, GetSysColor(text));
  SetBkColor(hdc, GetSysColor(background));
  // The system owns this brush, so the caller must not delete it.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(brush));
}

}  // namespace quenkar::layer
