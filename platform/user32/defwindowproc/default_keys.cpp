// Default processing of WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR: Alt+F4 closes, Alt or F10
// alone opens the keyboard menu, Shift+F10 asks for the context menu, Alt+letter picks a menu.
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

constexpr LPARAM kAltDown = 1 << 29;
constexpr LPARAM kRepeat = 1 << 30;

HWND TopLevelOf(HWND hwnd) {
  Window* top = TopLevelAncestor(FindWindowObject(hwnd));
  return top ? top->handle : nullptr;
}

}  // namespace

LRESULT DefaultSysKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
  // The flag outlives this call: Alt or F10 going down sets it, another system key clears it, and
  // DefaultSysKeyUp reads it on release. So Alt down, Alt up opens the menu, while Alt down, F4
  // down, Alt up does not.
  bool& alone = User32().windows.menuKeyAlone;
  if (key == VK_MENU) {
    // Holding Alt repeats its key-down message; setting the flag on a repeat would forget a key
    // pressed in between.
    if (!(lParam & kRepeat)) alone = true;
    return 0;
  }
  alone = false;
  if (key == VK_F4 && (lParam & kAltDown) && !(lParam & kRepeat)) {
    const HWND top = TopLevelOf(hwnd);
    const Window* window = FindWindowObject(top);
    if (window && !(window->windowClass && (window->windowClass->style & CS_NOCLOSE)))
      PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, -1);
  } else if (key == VK_F10) {
    if (GetKeyState(VK_SHIFT) < 0) {
      SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), -1);
    } else {
      alone = true;
    }
  }
  return 0;
}

LRESULT DefaultSysKeyUp(HWND hwnd, WPARAM key) {
  bool& alone = User32().windows.menuKeyAlone;
  if ((key == VK_MENU || key == VK_F10) && alone) {
    // Cleared before the send, because DefaultSystemCommand runs the whole menu loop inside
    // SC_KEYMENU and returns only when it ends.
    alone = false;
    SendMessageA(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
  }
  return 0;
}

LRESULT DefaultSysChar(HWND hwnd, WPARAM character, LPARAM lParam) {
  const Window* window = FindWindowObject(hwnd);
  if (!window) return 0;
  if (!(lParam & kAltDown)) {
    if (character == VK_RETURN && (window->style & WS_MINIMIZE))
      PostMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    return 0;
  }
  if (character == VK_TAB || character == VK_ESCAPE) return 0;
  // A child hands Alt+Space to its parent, whose default processing can pass it on, until a window
  // without WS_CHILD takes it as its own SC_KEYMENU. Other characters go straight to the top-level
  // window.
  if (character == ' ' && (window->style & WS_CHILD) && window->parent)
    return SendMessageA(window->parent, WM_SYSCHAR, character, lParam);
  SendMessageA(character == ' ' ? hwnd : TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU,
               static_cast<LPARAM>(character));
  return 0;
}

}  // namespace quenkar::layer
