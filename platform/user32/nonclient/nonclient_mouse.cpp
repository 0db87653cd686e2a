// Default processing of WM_NCLBUTTONDOWN: the caption moves the window, the edges size it, the
// caption buttons are tracked until the button comes up, and the system menu and menu bar start
// their menu loops through WM_SYSCOMMAND.
#include "platform/user32/nonclient/nonclient_mouse.h"

#include "platform/user32/controls/scroll_tracking.h"
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/input/mouse_tracking.h"
#include "platform/user32/nonclient/caption_buttons.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

void TrackCaptionButton(HWND hwnd, LRESULT hitTest, POINT press) {
  const Window* window = FindWindowObject(hwnd);
  if (!window || !CaptionButtonEnabled(*window, hitTest)) return;
  const POINT release = TrackMouse(hwnd, press, nullptr);
  window = Refind(hwnd);
  if (!window || HitTest(*window, release) != hitTest) return;
  SendMessageA(hwnd, WM_SYSCOMMAND, CaptionButtonCommand(*window, hitTest),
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
      SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + hit, lParam);
      break;
    case HTVSCROLL:
    case HTHSCROLL:
      if (const auto place = FindScrollBar(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ)) {
        TrackScrollBar(*place, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      }
      break;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
    case HTHELP:
      TrackCaptionButton(hwnd, hit, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      break;
    default:
      if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), lParam);
      break;
  }
  return 0;
}

}  // namespace quenkar::layer
