/*
 * Turns the hit-test code of a caption button into a system command and decides whether the button
 * can be used. The enabled check first rules buttons out by class and window style, then takes the
 * command from the same mapping and looks it up in the window's system menu. A button that
 * restores therefore follows the menu's restore item.
 */
#include "platform/user32/nonclient/caption_buttons.h"

#include "platform/user32/windows/window_class.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

namespace {

// False when the window's system menu copy greys the command out.
bool CommandAllowed(const Window& window, UINT command) {
  if (!window.systemMenu) return true;
  const UINT state = GetMenuState(window.systemMenu, command, MF_BYCOMMAND);
  // A command the menu lacks gives -1, which has every bit set and would otherwise read as greyed.
  return state == static_cast<UINT>(-1) || !(state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace

UINT CaptionButtonCommand(const Window& window, LRESULT hitTest) {
  switch (hitTest) {
    case HTCLOSE:
      return SC_CLOSE;
    case HTMINBUTTON:  // a minimised window's restore button
      return window.style & WS_MINIMIZE ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON:
      return window.style & WS_MAXIMIZE ? SC_RESTORE : SC_MAXIMIZE;
    default:
      return SC_CONTEXTHELP;
  }
}

bool CaptionButtonEnabled(const Window& window, LRESULT hitTest) {
  switch (hitTest) {
    case HTCLOSE:
      if (window.windowClass && (window.windowClass->style & CS_NOCLOSE)) return false;
      break;
    case HTMINBUTTON:
      // A minimised window keeps this button even without WS_MINIMIZEBOX, since there it restores.
      if (!(window.style & (WS_MINIMIZEBOX | WS_MINIMIZE))) return false;
      break;
    case HTMAXBUTTON:
      if (!(window.style & WS_MAXIMIZEBOX)) return false;
      break;
    default:
      break;
  }
  return CommandAllowed(window, CaptionButtonCommand(window, hitTest));
}

}  // namespace quenkar::layer
