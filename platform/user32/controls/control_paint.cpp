/*
 * Turns the state of a Static or Button window into a look and has control_drawing draw it. Each
 * painter copies style, text and state into the look, asks for a background brush by message, and
 * only then draws. That message runs program code which may destroy the window, so the Window
 * pointer is looked up again with Refind before it is used further. WM_PAINT and the immediate
 * repaint of a button share DrawButtonControl and differ only in the DC they hand it.
 */
#include "platform/user32/controls/control_paint.h"

#include "platform/user32/controls/control_drawing.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// The brush and colours the parent chooses for the control (WM_CTLCOLORSTATIC or
// WM_CTLCOLORBTN); the face colour when it chooses none.
HBRUSH ControlBrush(const Window& window, HDC hdc, UINT message) {
  HBRUSH brush = nullptr;
  if (window.parent)
    brush =
        reinterpret_cast<HBRUSH>(SendMessageA(window.parent, message, reinterpret_cast<WPARAM>(hdc),
                                              reinterpret_cast<LPARAM>(window.handle)));
  // An answer of null brings the default colours and brush together; otherwise the colours the
  // parent set in the DC stand. `window` is not touched after the message, since it may be gone by
  // then. The brush stays the property of whoever supplied it, and callers do not delete it.
  if (!brush) {
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_3DFACE));
    brush = GetSysColorBrush(COLOR_3DFACE);
  }
  return brush;
}

// Expects the style already masked with SS_TYPEMASK. The text styles, and any type not listed,
// come out as Text.
StaticLook::Kind StaticKind(DWORD type) {
  switch (type) {
    case SS_ICON:
      return StaticLook::Kind::Icon;
    case SS_BLACKRECT:
      return StaticLook::Kind::BlackRect;
    case SS_GRAYRECT:
      return StaticLook::Kind::GrayRect;
    case SS_WHITERECT:
      return StaticLook::Kind::WhiteRect;
    case SS_BLACKFRAME:
      return StaticLook::Kind::BlackFrame;
    case SS_GRAYFRAME:
      return StaticLook::Kind::GrayFrame;
    case SS_WHITEFRAME:
      return StaticLook::Kind::WhiteFrame;
    case SS_ETCHEDHORZ:
      return StaticLook::Kind::EtchedHorizontal;
    case SS_ETCHEDVERT:
      return StaticLook::Kind::EtchedVertical;
    case SS_ETCHEDFRAME:
      return StaticLook::Kind::EtchedFrame;
    default:
      return StaticLook::Kind::Text;
  }
}

// Only the size of clientRect counts, because the DC's origin is the client corner: {10, 20, 110,
// 45} becomes {0, 0, 100, 25}.
RECT ClientArea(const Window& window) {
  return {0, 0, Width(window.clientRect), Height(window.clientRect)};
}

}  // namespace

LRESULT PaintStaticControl(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  Window* window = FindWindowObject(hwnd);
  if (!hdc || !window) return 0;
  const DWORD type = window->style & SS_TYPEMASK;
  StaticLook look;
  look.kind = StaticKind(type);
  look.align = type == SS_CENTER  ? StaticLook::Align::Center
               : type == SS_RIGHT ? StaticLook::Align::Right
                                  : StaticLook::Align::Left;
  // Only these three types wrap; other text types, such as SS_LEFTNOWORDWRAP, stay on a single
  // line and align left.
  look.wordWrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
  look.noPrefix = (window->style & SS_NOPREFIX) != 0;
  look.centerVertically = (window->style & SS_CENTERIMAGE) != 0;
  look.endEllipsis = (window->style & SS_ENDELLIPSIS) != 0;
  look.enabled = !(window->style & WS_DISABLED);
  look.text = window->text;
  // The cast matters only for SS_ICON, as DrawStatic reads the icon for no other kind.
  look.icon = static_cast<HICON>(window->controlImage);
  look.background = ControlBrush(*window, hdc, WM_CTLCOLORSTATIC);
  window = Refind(hwnd);  // the parent's answer may have destroyed it
  // If the window has gone, drawing is skipped but the paint is still ended.
  if (window) DrawStatic(hdc, ClientArea(*window), look);
  EndPaint(hwnd, &ps);
  return 0;
}

namespace {

// The button in its current state, through the DC given.
void DrawButtonControl(HWND hwnd, HDC hdc) {
  Window* window = FindWindowObject(hwnd);
  if (!hdc || !window) return;
  const DWORD type = window->style & BS_TYPEMASK;
  ButtonLook look;
  switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      look.kind = ButtonLook::Kind::CheckBox;
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      look.kind = ButtonLook::Kind::RadioButton;
      break;
    case BS_GROUPBOX:
      look.kind = ButtonLook::Kind::GroupBox;
      break;
    // The owner paints this type, so nothing is drawn and no colour message is sent.
    case BS_OWNERDRAW:
      return;
    default:
      look.kind = ButtonLook::Kind::Push;
      break;
  }
  // Several bits can be set at once: BST_CHECKED (1) with BST_PUSHED (4) gives 5, a ticked box
  // being held down. The default frame comes from the style type instead.
  const DWORD state = window->controlState;
  look.defaultButton = type == BS_DEFPUSHBUTTON;
  look.pushed = (state & BST_PUSHED) != 0;
  look.focused = (state & BST_FOCUS) != 0;
  look.checked = (state & BST_CHECKED) != 0;
  look.indeterminate = (state & BST_INDETERMINATE) != 0;
  look.enabled = !(window->style & WS_DISABLED);
  look.multiline = (window->style & BS_MULTILINE) != 0;
  look.text = window->text;
  // Push buttons ask with WM_CTLCOLORBTN; check boxes, radio buttons and group boxes are drawn
  // on the parent's background and ask with WM_CTLCOLORSTATIC.
  const UINT colorMessage =
      look.kind == ButtonLook::Kind::Push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
  const HBRUSH background = ControlBrush(*window, hdc, colorMessage);
  // From here on only the look's copies and the newly found window are used.
  window = Refind(hwnd);
  if (window) {
    const RECT client = ClientArea(*window);
    // A push button covers its area with its own face. The other kinds need the parent's brush
    // underneath before the box, frame and text go on.
    if (look.kind != ButtonLook::Kind::Push) FillRect(hdc, &client, background);
    DrawButton(hdc, client, look);
  }
}

}  // namespace

LRESULT PaintButtonControl(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  // Returns early for an owner-drawn or vanished button, so ending the paint is left to this
  // function, where it happens on every path.
  DrawButtonControl(hwnd, hdc);
  EndPaint(hwnd, &ps);
  return 0;
}

// Drawn at once through a window DC; what is still to be painted stays to be painted.
void RepaintButtonNow(HWND hwnd) {
  if (!IsWindowVisible(hwnd)) return;
  // Unlike BeginPaint, GetDC leaves the update region alone, so a pending WM_PAINT still comes.
  HDC hdc = GetDC(hwnd);
  DrawButtonControl(hwnd, hdc);
  ReleaseDC(hwnd, hdc);
}

LRESULT SetControlText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The text is stored before the window is invalidated, so the next paint reads the new one.
  // Erasing the background removes what a longer old text would leave behind.
  const LRESULT result = DefWindowProcA(hwnd, WM_SETTEXT, wParam, lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return result;
}

LRESULT EraseDialogBackground(HWND hwnd, HDC hdc) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !hdc) return 0;
  // Sent to the dialog itself, not to a parent, so its own procedure can choose the brush. Null
  // means the face colour.
  HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(
      hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
  if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
  window = Refind(hwnd);
  if (!window) return 0;
  const RECT client = ClientArea(*window);
  FillRect(hdc, &client, brush);
  // Nonzero tells the sender of WM_ERASEBKGND that the background is done; the zero returns above
  // say that it is not.
  return 1;
}

}  // namespace quenkar::layer
