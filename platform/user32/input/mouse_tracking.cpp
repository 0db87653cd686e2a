#include "platform/user32/input/mouse_tracking.h"

#include "platform/display/display.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

bool IsMouseMove(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
}

bool IsLeftRelease(UINT message) {
  return message == WM_LBUTTONUP || message == WM_NCLBUTTONUP;
}

// The screen point of a mouse message: client coordinates for client messages.
POINT ScreenPoint(const MSG& msg) {
  POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) ClientToScreen(msg.hwnd, &p);
  return p;
}

}  // namespace

POINT TrackMouse(HWND hwnd, POINT start, const std::function<void(POINT)>& onMove) {
  SetCapture(hwnd);
  POINT last = start;
  // On a real screen the user still holds the button: wait for what the mouse does next.
  const bool headless = !GetDisplay().ReceivesInput();
  MSG msg;
  while (FindWindowObject(hwnd) && GetCapture() == hwnd) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!headless && WaitForMessage({})) continue;
      break;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that owns it
      break;
    }
    if (IsMouseMove(msg.message) || IsLeftRelease(msg.message)) {
      last = ScreenPoint(msg);
      if (IsLeftRelease(msg.message)) break;
      if (onMove) onMove(last);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  return last;
}

}  // namespace quenkar::layer
