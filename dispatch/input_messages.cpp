#include "dispatch/input_messages.h"

#include <cstdint>

#include "dispatch/private_messages.h"
#include "menus/popup_menu.h"

namespace quenkar {
namespace {

// Positions travel as signed 16-bit halves: a captured mouse left of or above the client area
// gives negative values.
std::int32_t X(const TWindowMessage& message) {
  return static_cast<std::int16_t>(LOWORD(message.LParam));
}
std::int32_t Y(const TWindowMessage& message) {
  return static_cast<std::int16_t>(HIWORD(message.LParam));
}
UINT Keys(const TWindowMessage& message) {
  return LOWORD(message.WParam);
}

void MouseDown(TForm& form, const TWindowMessage& message, std::int32_t button) {
  if (form.OnMouseDown) form.OnMouseDown(form, button, X(message), Y(message), Keys(message));
}

void MouseUp(TForm& form, const TWindowMessage& message, std::int32_t button) {
  if (form.OnMouseUp) form.OnMouseUp(form, button, X(message), Y(message), Keys(message));
}

// A program that routes the mouse to another record gets the message there instead; a target
// without a window swallows it.
BOOL ForwardToMouseTarget(const TForm& form, const TWindowMessage& message) {
  if (!form.MouseTarget) return FALSE;
  ::SendMessageA(form.MouseTarget->Handle, message.Msg, message.WParam, message.LParam);
  return TRUE;
}

void OnLeftButtonUp(TForm& form, const TWindowMessage& message) {
  if (!ForwardToMouseTarget(form, message)) MouseUp(form, message, kMouseLeft);
}

void OnMouseMove(TForm& form, const TWindowMessage& message) {
  if (ForwardToMouseTarget(form, message)) return;
  if (form.OnMouseMove) form.OnMouseMove(form, X(message), Y(message), Keys(message));
}

// The context menu runs its own loop and has closed before the press reaches the slot.
void OnRightButtonDown(TForm& form, const TWindowMessage& message) {
  if (form.PopupMenu.Handle) {
    POINT point{X(message), Y(message)};
    ::ClientToScreen(form.Handle, &point);
    Popup(form.PopupMenu, point.x, point.y);
  }
  MouseDown(form, message, kMouseRight);
}

// Away from the user is a positive delta.
void OnMouseWheel(TForm& form, const TWindowMessage& message) {
  if (!form.OnMouseWheel) return;
  const auto delta = static_cast<std::int16_t>(HIWORD(message.WParam));
  const std::int32_t direction = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
  form.OnMouseWheel(form, direction, X(message), Y(message), Keys(message));
}

void OnKey(const std::function<void(TForm&, std::uint16_t, UINT)>& slot, TForm& form,
           const TWindowMessage& message) {
  if (slot) slot(form, LOWORD(message.WParam), LOWORD(message.WParam));
}

// A scroll-bar control hears its own request first; the form's one slot serves both directions.
void OnScrollMessage(TForm& form, const TWindowMessage& message) {
  if (message.LParam) {
    ::SendMessageA(reinterpret_cast<HWND>(message.LParam),
                   message.Msg == WM_HSCROLL ? FM_HSCROLL : FM_VSCROLL, LOWORD(message.WParam),
                   HIWORD(message.WParam));
  }
  if (!form.OnScroll) return;
  std::int32_t position = HIWORD(message.WParam);
  form.OnScroll(form, LOWORD(message.WParam), position);
}

// Runs the slot for the message; FALSE when the message carries no input.
BOOL FireInputSlot(TForm& form, const TWindowMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      MouseDown(form, message, kMouseLeft);
      return TRUE;
    case WM_LBUTTONUP:
      OnLeftButtonUp(form, message);
      return TRUE;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(form, message);
      return TRUE;
    case WM_RBUTTONUP:
      MouseUp(form, message, kMouseRight);
      return TRUE;
    case WM_MBUTTONDOWN:
      MouseDown(form, message, kMouseMiddle);
      return TRUE;
    case WM_MBUTTONUP:
      MouseUp(form, message, kMouseMiddle);
      return TRUE;
    case WM_MOUSEMOVE:
      OnMouseMove(form, message);
      return TRUE;
    case WM_MOUSEWHEEL:
      OnMouseWheel(form, message);
      return TRUE;
    case WM_CHAR:
      if (form.OnKeyPress) form.OnKeyPress(form, static_cast<std::uint8_t>(message.WParam));
      return TRUE;
    case WM_KEYDOWN:
      OnKey(form.OnKeyDown, form, message);
      return TRUE;
    case WM_KEYUP:
      OnKey(form.OnKeyUp, form, message);
      return TRUE;
    case WM_TIMER:
      if (form.OnTimer) form.OnTimer(form, static_cast<UINT>(message.WParam), message.LParam);
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScrollMessage(form, message);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Every input message ends with default processing.
BOOL DispatchInputMessage(TForm& form, TWindowMessage& message) {
  if (!FireInputSlot(form, message)) return FALSE;
  CallDefWindowProc(form, message);
  return TRUE;
}

}  // namespace quenkar
