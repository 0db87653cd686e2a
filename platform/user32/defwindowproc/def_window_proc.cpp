// DefWindowProcA: the default processing of every message a window procedure passes on.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/user32/defwindowproc/default_messages.h"
#include "platform/user32/input/activation.h"
#include "platform/user32/input/focus.h"
#include "platform/user32/menus/menu_bar_hot_tracking.h"
#include "platform/user32/menus/menu_loop.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/nonclient/nonclient_mouse.h"
#include "platform/user32/nonclient/nonclient_paint.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// The caption shows a new title or icon at once, as Windows draws it: nothing else would
// repaint a frame whose client area stays valid.
void RepaintCaption(const Window& window) {
  if (HasCaption(window.style)) PaintNonClient(window.handle);
}

// NULL clears the text; a nonzero value under 64 KiB is no string, and Windows fails the call.
LRESULT SetText(Window& window, LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  // Null is let through because it clears the text; other small values must be refused before they
  // are read as a string.
  if (text && IsIntegerAddress(text)) return FALSE;
  window.text = text ? text : "";
  // The text is the window's from here on. Showing it is drawing, which can wait: when memory
  // for it runs out the frame is painted again with the next paint, and the call succeeds.
  try {
    UpdateOnDisplay(window);
    RepaintCaption(window);
  } catch (const std::bad_alloc&) {
    // WM_NCPAINT clears this flag when it paints the frame.
    window.framePending = true;
  }
  return TRUE;
}

LRESULT GetText(const Window& window, WPARAM size, LPARAM lParam) {
  char* buffer = reinterpret_cast<char*>(lParam);
  // A size of 0 has to leave here, because size - 1 below would wrap round to a huge count.
  if (IsIntegerAddress(buffer) || size == 0) return 0;
  // One byte is kept for the terminator: a text of 7 characters and a size of 5 copies 4
  // characters, adds the zero and returns 4.
  const std::size_t count = std::min<std::size_t>(window.text.size(), size - 1);
  std::memcpy(buffer, window.text.data(), count);
  buffer[count] = '\0';
  return static_cast<LRESULT>(count);
}

// With a nonzero `full`, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the proposed
// window; otherwise it points to a single RECT. Either way that rectangle is replaced in place by
// the client area.
LRESULT CalcSize(const Window& window, WPARAM full, LPARAM lParam) {
  if (IsIntegerAddress(reinterpret_cast<void*>(lParam))) return 0;
  RECT* rect = full ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                    : reinterpret_cast<RECT*>(lParam);
  *rect = DefaultClientRect(window, *rect);
  return 0;
}

LRESULT SetIcon(Window& window, WPARAM kind, LPARAM icon) {
  // Only the big and small icons can be set. Any other kind, ICON_SMALL2 included, changes nothing
  // and returns 0.
  HICON* slot = kind == ICON_BIG     ? &window.bigIcon
                : kind == ICON_SMALL ? &window.smallIcon
                                     : nullptr;
  if (!slot) return 0;
  HICON previous = *slot;
  *slot = reinterpret_cast<HICON>(icon);
  if (slot == &window.bigIcon) UpdateOnDisplay(window);  // the window manager shows it too
  RepaintCaption(window);
  return reinterpret_cast<LRESULT>(previous);
}

// ICON_BIG and ICON_SMALL report just what was set on the window, possibly null. ICON_SMALL2 tries
// the window's small icon, its big one, the class's small one and then the class's icon.
LRESULT GetIcon(const Window& window, WPARAM kind) {
  HICON icon = nullptr;
  switch (kind) {
    case ICON_BIG:
      icon = window.bigIcon;
      break;
    case ICON_SMALL:
      icon = window.smallIcon;
      break;
    case ICON_SMALL2:
      icon = window.smallIcon ? window.smallIcon : window.bigIcon;
      if (!icon && window.windowClass)
        icon = window.windowClass->smallIcon ? window.windowClass->smallIcon
                                             : window.windowClass->icon;
      break;
    default:
      break;
  }
  return reinterpret_cast<LRESULT>(icon);
}

// Messages a child hands to its parent: the parent's answer, or `otherwise`.
LRESULT AskParent(const Window& window, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT otherwise) {
  if (!(window.style & WS_CHILD) || !window.parent) return otherwise;
  const LRESULT result = SendMessageA(window.parent, message, wParam, lParam);
  // A zero answer counts as no answer, so for WM_MOUSEACTIVATE a parent that returns 0 still
  // yields MA_ACTIVATE.
  return result ? result : otherwise;
}

// The message is sent to the window itself, so its own procedure can show a menu first; if it
// comes back to DefWindowProcA, it goes on to the parent. The WORD casts keep negative screen
// coordinates intact: -5 is packed as 65531 and GET_X_LPARAM reads it as -5 again.
LRESULT ContextMenuAt(HWND hwnd, POINT screen) {
  SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
  return 0;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

// The window is looked up once and most cases hand over to a helper. A handle that is no window
// gives 0, as does a message with no case here. Cases that send messages or destroy the window
// return right after, so `window` is not used once it may be gone.
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const EntryCall entryCall("DefWindowProcA", hWnd, Msg, wParam, lParam);
  Window* window = FindWindowObject(hWnd);
  if (!window) return 0;
  switch (Msg) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // The name can be a resource number instead of a pointer, and reading that as a string would
      // fault. Such a window starts with empty text.
      const bool named =
          !IsIntegerAddress(create) && create->lpszName && !IS_INTRESOURCE(create->lpszName);
      window->text = named ? create->lpszName : "";
      // FALSE here would make the window's creation fail.
      return TRUE;
    }
    case WM_NCCALCSIZE:
      return CalcSize(*window, wParam, lParam);
    case WM_CLOSE:
      DestroyWindowUntraced(hWnd);
      return 0;
    case WM_SYSCOMMAND:
      return DefaultSystemCommand(hWnd, wParam, lParam);
    case WM_NCHITTEST:
      return HitTest(*window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCLBUTTONDOWN:
      return DefaultNonClientButtonDown(hWnd, wParam, lParam);
    case WM_NCMOUSEMOVE:
      TrackMenuBarHover(hWnd, wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_NCMOUSELEAVE:
      EndMenuBarHover(hWnd);
      return 0;
    case WM_SYSKEYDOWN:
      return DefaultSysKeyDown(hWnd, wParam, lParam);
    case WM_SYSKEYUP:
      return DefaultSysKeyUp(hWnd, wParam);
    case WM_SYSCHAR:
      return DefaultSysChar(hWnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
      return DefaultNonClientDoubleClick(hWnd, wParam, lParam);
    case WM_RBUTTONUP: {
      // WM_RBUTTONUP carries client coordinates while WM_CONTEXTMENU needs screen ones: x 10 in a
      // client area starting at 300 becomes 310. The non-client message below is in screen
      // coordinates already.
      const POINT origin = ClientOriginOnScreen(*window);
      return ContextMenuAt(hWnd,
                           {GET_X_LPARAM(lParam) + origin.x, GET_Y_LPARAM(lParam) + origin.y});
    }
    case WM_NCRBUTTONUP:
      return ContextMenuAt(hWnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_CONTEXTMENU:
      return AskParent(*window, Msg, wParam, lParam, 0);
    case WM_MOUSEACTIVATE:
      return AskParent(*window, Msg, wParam, lParam, MA_ACTIVATE);
    case WM_MOUSEWHEEL:
      return AskParent(*window, Msg, wParam, lParam, 0);
    case WM_NCACTIVATE:
      // The caption changes its look at once; lParam -1 asks for no repaint.
      window->captionActive = wParam != 0;
      if (lParam != -1 && (window->style & WS_VISIBLE)) PaintNonClient(hWnd, wParam != 0);
      // TRUE lets the change of activation go ahead; the new state has been stored even when
      // nothing was repainted.
      return TRUE;
    case WM_NCPAINT:
      // Cleared before painting, so that a request raised while the frame is drawn is not lost.
      window->framePending = false;
      PaintNonClient(hWnd);
      return 0;
    case WM_ACTIVATE:
      // The low word holds the activation state; the high word, which tells of minimising, must be
      // left out of the comparison. A minimised window is not given the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !(window->style & WS_MINIMIZE)) SetFocusUntraced(hWnd);
      return 0;
    case WM_WINDOWPOSCHANGING:
      return DefaultWindowPosChanging(hWnd, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGED:
      return DefaultWindowPosChanged(hWnd);
    case WM_SHOWWINDOW:
      return DefaultShowWindow(hWnd, wParam, lParam);
    case WM_CANCELMODE:
      CancelMenuLoopOf(hWnd);
      // Only a capture this window holds is released; another window's is left alone.
      if (GetCapture() == hWnd) ReleaseCapture();
      return 0;
    case WM_SETICON:
      return SetIcon(*window, wParam, lParam);
    case WM_GETICON:
      return GetIcon(*window, wParam);
    case WM_SETTEXT:
      return SetText(*window, lParam);
    case WM_GETTEXT:
      return GetText(*window, wParam, lParam);
    case WM_GETTEXTLENGTH:
      // The terminator is not counted, so a caller needs a buffer one byte larger for WM_GETTEXT.
      return static_cast<LRESULT>(window->text.size());
    case WM_ERASEBKGND:
      return DefaultEraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
      return DefaultPaint(hWnd);
    case WM_SETCURSOR:
      return DefaultSetCursor(hWnd, reinterpret_cast<HWND>(wParam), lParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return DefaultControlColor(Msg, reinterpret_cast<HDC>(wParam));
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
      // These two ask for consent, and the default answer of 0 would refuse to restore the window
      // or to end the session.
      return TRUE;
    default:
      return 0;
  }
}
}
