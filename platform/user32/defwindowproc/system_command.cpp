// Default processing of WM_SYSCOMMAND and of the caption double-click that produces one.
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/menus/menu_loop.h"
#include "platform/user32/nonclient/nonclient_mouse.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

// The bar's choices arrive as WM_COMMAND, the system menu's as WM_SYSCOMMAND with the point.
void RunMenuBarLoop(HWND hwnd, const std::optional<MenuChoice>& choice) {
  if (!choice || !IsWindow(hwnd)) return;
  if (choice->system) {
    PostMessageA(hwnd, WM_SYSCOMMAND, choice->command, choice->point);
  } else {
    PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(choice->command & 0xFFFF, 0), 0);
  }
}

}  // namespace

LRESULT DefaultSystemCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const bool disabled = (GetWindowLongA(hwnd, GWL_STYLE) & WS_DISABLED) != 0;
  switch (command & 0xFFF0) {
    case SC_MOVE:
      RunMoveLoop(hwnd, point);
      break;
    case SC_SIZE:
      RunSizeLoop(hwnd, static_cast<int>(command & 0xF), point);
      break;
    case SC_CLOSE:
      SendMessageA(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:  // a disabled window keeps its size, as on Windows
      if (!disabled) ShowWindowUntraced(hwnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      if (!disabled) ShowWindowUntraced(hwnd, SW_SHOWMAXIMIZED);
      break;
    case SC_RESTORE:
      ShowWindowUntraced(hwnd, SW_RESTORE);
      break;
    case SC_KEYMENU:
      RunMenuBarLoop(hwnd, RunKeyboardMenuLoop(hwnd, static_cast<char>(lParam)));
      break;
    case SC_MOUSEMENU:
      RunMenuBarLoop(hwnd, RunMouseMenuLoop(hwnd, (command & 0xF) == HTSYSMENU, point));
      break;
    default:
      break;
  }
  return 0;
}

// A quick second press on a caption button is a press of the button again: clicking the close
// box soon after a question about closing answered by keyboard must still ask.
LRESULT DefaultNonClientDoubleClick(HWND hwnd, WPARAM hitTest, LPARAM screenPoint) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return 0;
  const bool zoomedOrIconic = window->style & (WS_MAXIMIZE | WS_MINIMIZE);
  // A minimised window opens again from a double click on its caption, maximise box or not.
  if (hitTest == HTCAPTION && ((window->style & WS_MAXIMIZEBOX) || (window->style & WS_MINIMIZE))) {
    SendMessageA(hwnd, WM_SYSCOMMAND, (zoomedOrIconic ? SC_RESTORE : SC_MAXIMIZE) + HTCAPTION,
                 screenPoint);
  } else if (hitTest == HTSYSMENU) {
    SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, screenPoint);
  } else if (hitTest == HTCLOSE || hitTest == HTMINBUTTON || hitTest == HTMAXBUTTON ||
             hitTest == HTHELP) {
    return DefaultNonClientButtonDown(hwnd, hitTest, screenPoint);
  }
  return 0;
}

}  // namespace quenkar::layer
