// Default processing of WM_NCLBUTTONDOWN: the caption moves the window, the edges size it, the
// caption buttons are tracked until the button comes up, and the system menu and menu bar start
// their menu loops through WM_SYSCOMMAND.
#include "platform/user32/default_messages.h"
#include "platform/user32/mouse_tracking.h"
#include "platform/user32/nonclient.h"
#include "platform/user32/window_lookup.h"
#include "platform/win32/user32_menus.h"

namespace quenkar::layer {

namespace {

// False when the window's system menu copy greys the command out.
bool CommandAllowed(const Window& window, UINT command) {
  if (!window.systemMenu) return true;
  // GetMenuState gives -1 for a command the menu does not have, and that counts as allowed. The
  // comparison has to come first: -1 has all bits set and would otherwise pass for greyed.
  const UINT state = GetMenuState(window.systemMenu, command, MF_BYCOMMAND);
  return state == static_cast<UINT>(-1) || !(state & (MF_GRAYED | MF_DISABLED));
}

UINT ButtonCommand(const Window& window, LRESULT hitTest) {
  switch (hitTest) {
    case HTCLOSE:
      return SC_CLOSE;
    case HTMINBUTTON:
      return SC_MINIMIZE;
    case HTMAXBUTTON:
      // The same button restores a window that is already maximised.
      return window.style & WS_MAXIMIZE ? SC_RESTORE : SC_MAXIMIZE;
    default:
      return SC_CONTEXTHELP;
  }
}

// The class or window style is asked first, then the system menu, so either one can disable a
// button. HTHELP has no style test here and depends on the menu alone.
bool ButtonEnabled(const Window& window, LRESULT hitTest) {
  switch (hitTest) {
    case HTCLOSE:
      if (window.windowClass && (window.windowClass->style & CS_NOCLOSE)) return false;
      break;
    case HTMINBUTTON:
      if (!(window.style & WS_MINIMIZEBOX)) return false;
      break;
    case HTMAXBUTTON:
      if (!(window.style & WS_MAXIMIZEBOX)) return false;
      break;
    default:
      break;
  }
  return CommandAllowed(window, ButtonCommand(window, hitTest));
}

void TrackCaptionButton(HWND hwnd, LRESULT hitTest, POINT press) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || !ButtonEnabled(*window, hitTest)) return;
  // Messages can run while the mouse is tracked, so the old pointer is dropped and the window
  // looked up again.
  const POINT release = TrackMouse(hwnd, press, nullptr);
  window = FindWindowObject(hwnd);
  // Letting go anywhere but on the pressed button cancels the press.
  if (!window || HitTest(*window, release) != hitTest) return;
  SendMessageA(hwnd, WM_SYSCOMMAND, ButtonCommand(*window, hitTest),
               MAKELPARAM(static_cast<WORD>(release.x), static_cast<WORD>(release.y)));
}

}  // namespace

LRESULT DefaultNonClientButtonDown(HWND hwnd, WPARAM hitTest, LPARAM lParam) {
  const LRESULT hit = static_cast<LRESULT>(static_cast<INT_PTR>(hitTest));
  switch (hit) {
    case HTCAPTION:
      SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
      break;
    case HTSYSMENU:
    case HTMENU:
      // The hit code travels in the low four bits of the command: HTSYSMENU (3) gives 0xF093 and
      // HTMENU (5) gives 0xF095.
      SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + hit, lParam);
      break;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
    case HTHELP:
      TrackCaptionButton(hwnd, hit, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      break;
    default:
      // The sizing hit codes are consecutive, so HTLEFT (10) becomes SC_SIZE + 1 and HTBOTTOMRIGHT
      // (17) becomes SC_SIZE + 8. Other hit codes do nothing.
      if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), lParam);
      break;
  }
  return 0;
}

}  // namespace quenkar::layer
