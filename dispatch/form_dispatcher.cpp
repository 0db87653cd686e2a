/*
 * Routes each window message of a form to a handler that updates the form's record, calls the
 * matching event slot if one is set, and leaves the answer in message.Result. Many handlers also
 * pass the message to default processing, and whether that comes before or after the slot matters.
 * Messages without a case here are offered to the input half, then to the command half, and go to
 * default processing if both decline.
 */
#include "dispatch/form_dispatcher.h"

#include "application/application.h"
#include "dispatch/command_messages.h"
#include "dispatch/input_messages.h"
#include "dispatch/private_messages.h"
#include "window/alignment.h"
#include "window/form_properties.h"
#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

void OnCreateMessage(TForm& form, TWindowMessage& message) {
  LinkRecord(message.Handle, &form);
  ::SendMessageA(message.Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(form.Icon.Handle));
  Application.CreatingObject = nullptr;
  // Zero lets window creation go on; -1 would make Windows destroy the window.
  message.Result = 0;
}

void OnCreated(TForm& form, TWindowMessage& message) {
  // Done before the slot runs, so OnCreate finds the system menu already adjusted.
  AdjustSystemMenu(form);
  if (form.OnCreate) form.OnCreate(form);
  message.Result = 0;
}

void OnSize(TForm& form, TWindowMessage& message) {
  Realign(form);
  if (form.OnResize) form.OnResize(form);
  CallDefWindowProc(form, message);
}

void OnWindowPosChanged(TForm& form, TWindowMessage& message) {
  const WINDOWPOS& position = *reinterpret_cast<const WINDOWPOS*>(message.LParam);
  SetLeft(form, position.x);
  SetTop(form, position.y);
  SetWidth(form, position.cx);
  SetHeight(form, position.cy);
  // Default processing of this message is what sends WM_SIZE, so without this call OnSize would
  // not hear of the change.
  CallDefWindowProc(form, message);
}

// With the action left at 1 default processing destroys the window, and a heap form may be
// released with it: nothing here touches the form after that.
void OnClose(TForm& form, TWindowMessage& message) {
  // The slot receives the action by reference and may replace it; a form without a slot keeps this
  // value and is closed.
  std::int32_t action = kCloseFree;
  if (form.OnClose) form.OnClose(form, action);
  switch (action) {
    // Leaving out default processing is what keeps the window open.
    case kCloseNone:
      message.Result = 0;
      return;
    case kCloseMinimize:
      message.Result = ::ShowWindow(message.Handle, SW_MINIMIZE);
      return;
    case kCloseHide:
      message.Result = ::ShowWindow(message.Handle, SW_HIDE);
      SetVisible(form, FALSE);
      return;
    default:
      // The form is marked hidden before default processing, since it may no longer exist
      // afterwards. A modal loop relies on finding it hidden.
      SetVisible(form, FALSE);
      CallDefWindowProc(form, message);
      return;
  }
}

void OnSysCommand(TForm& form, TWindowMessage& message) {
  // Windows uses the low four bits of the command itself, so they are masked off: 0xF032 counts as
  // SC_MAXIMIZE, 0xF030.
  switch (message.WParam & 0xFFF0) {
    case SC_RESTORE:
      form.WindowState = SW_RESTORE;
      break;
    case SC_MINIMIZE:
      form.WindowState = SW_MINIMIZE;
      break;
    case SC_MAXIMIZE:
      form.WindowState = SW_SHOWMAXIMIZED;
      break;
    default:
      break;
  }
  CallDefWindowProc(form, message);
}

void OnShowWindow(TForm& form, TWindowMessage& message) {
  if (message.WParam) {
    form.WindowState = SW_SHOW;
    if (form.OnShow) form.OnShow(form);
    if (form.AlphaBlend) {
      ApplyAlphaBlendValue(form);
      ::RedrawWindow(form.Handle, nullptr, nullptr, RDW_UPDATENOW);
    }
  } else {
    form.WindowState = SW_HIDE;
    if (form.OnHide) form.OnHide(form);
  }
  // Sent when the owner window is being restored; the form is then shown or hidden according to
  // the state recorded above, after the slot had its chance to change it.
  if (message.LParam == SW_PARENTOPENING) ::ShowWindow(message.Handle, form.WindowState);
  CallDefWindowProc(form, message);
}

// The window would take the form's bar with it. A form its creator registered under the window
// property is released with its window. The
// window is unlinked first, so that neither the destructor nor a later message of the window
// reaches the released record.
void OnDestroy(TForm& form, TWindowMessage& message) {
  message.Result = 0;
  if (form.Menu.Handle && ::GetMenu(message.Handle) == form.Menu.Handle) {
    TakeBackFromWindow(form.Menu);
  }
  auto* heapForm = static_cast<TForm*>(::GetPropA(message.Handle, kHeapFormProperty));
  // A form without the property, such as a global one, is not owned by its window and stays alive.
  if (!heapForm) return;
  ::RemovePropA(message.Handle, kHeapFormProperty);
  if (RecordOfWindow(message.Handle) == heapForm) LinkRecord(message.Handle, nullptr);
  // The form parameter may be this very object, so nothing may use it from here on; message
  // belongs to the caller.
  delete heapForm;
}

void OnPaint(TForm& form, TWindowMessage& message) {
  PAINTSTRUCT paint{};
  // BeginPaint and EndPaint run even without a slot, because they validate the window; otherwise
  // Windows would keep sending WM_PAINT.
  HDC dc = ::BeginPaint(form.Handle, &paint);
  const COLORREF background = Color(form);
  // The old font and brush are put back before EndPaint, as a GDI object must not be deleted while
  // it is selected into a device context.
  HGDIOBJ savedFont = ::SelectObject(dc, form.Font.Handle);
  HGDIOBJ savedBrush = ::SelectObject(dc, form.BackgroundBrush);
  ::SetTextColor(dc, form.Font.Color);
  ::SetBkColor(dc, background);
  ::SetBkMode(dc, OPAQUE);
  if (form.OnPaint) form.OnPaint(form, dc);
  ::SelectObject(dc, savedFont);
  ::SelectObject(dc, savedBrush);
  ::EndPaint(form.Handle, &paint);
  message.Result = 0;
}

// The form's own brush fills the client area, and as default processing is not called, the class
// brush plays no part.
void OnEraseBackground(TForm& form, TWindowMessage& message) {
  RECT client{};
  ::GetClientRect(form.Handle, &client);
  ::FillRect(reinterpret_cast<HDC>(message.WParam), &client, form.BackgroundBrush);
  message.Result = 0;
}

// Acts only if the form holds the mouse capture. The release it sends itself has -1 as its
// position, which decodes to x = -1 and y = -1, so a drag in progress ends just outside the client
// area.
void OnCancelMode(TForm& form, TWindowMessage& message) {
  message.Result = 0;
  if (::GetCapture() != message.Handle) return;
  ::ReleaseCapture();
  ::SendMessageA(message.Handle, WM_LBUTTONUP, 0, -1);
  CallDefWindowProc(form, message);
}

void OnSetCursor(TForm& form, TWindowMessage& message) {
  // WParam names the window under the mouse; over a child control or the frame, default processing
  // picks the cursor.
  const bool overClientArea = reinterpret_cast<HWND>(message.WParam) == message.Handle &&
                              LOWORD(message.LParam) == HTCLIENT;
  if (!overClientArea) {
    CallDefWindowProc(form, message);
    return;
  }
  if (form.Cursor.Handle) {
    message.Result = reinterpret_cast<LRESULT>(::SetCursor(form.Cursor.Handle));
  }
}

// Default processing gives the focus to the form itself when it is activated, so the active
// control gets it afterwards; otherwise it would never keep it.
void OnActivate(TForm& form, TWindowMessage& message) {
  switch (LOWORD(message.WParam)) {
    case WA_ACTIVE:
    case WA_CLICKACTIVE:
      CallDefWindowProc(form, message);
      // A control whose window does not exist yet is passed over, and the form keeps the focus.
      if (form.ActiveControl && form.ActiveControl->Handle) {
        ::SetFocus(form.ActiveControl->Handle);
      }
      if (form.OnActivate) form.OnActivate(form);
      return;
    case WA_INACTIVE:
      if (form.OnDeactivate) form.OnDeactivate(form);
      break;
    default:
      break;
  }
  CallDefWindowProc(form, message);
}

}  // namespace

void DispatchFormMessage(TForm& form, TWindowMessage& message) {
  switch (message.Msg) {
    case WM_CREATE:
      OnCreateMessage(form, message);
      return;
    case FM_CREATED:
      OnCreated(form, message);
      return;
    case WM_SIZE:
      OnSize(form, message);
      return;
    case WM_WINDOWPOSCHANGED:
      OnWindowPosChanged(form, message);
      return;
    case WM_CLOSE:
      OnClose(form, message);
      return;
    case WM_SYSCOMMAND:
      OnSysCommand(form, message);
      return;
    case WM_SHOWWINDOW:
      OnShowWindow(form, message);
      return;
    case WM_DESTROY:
      OnDestroy(form, message);
      return;
    case WM_PAINT:
      OnPaint(form, message);
      return;
    case WM_ERASEBKGND:
      OnEraseBackground(form, message);
      return;
    case WM_ENTERMENULOOP:
      CancelChildModes(form, form);
      message.Result = 0;
      return;
    case WM_NCLBUTTONDOWN:
      // Cancelled first, because default processing may enter the move or size loop and return
      // only when that ends.
      CancelChildModes(form, form);
      CallDefWindowProc(form, message);
      return;
    case WM_CANCELMODE:
      OnCancelMode(form, message);
      return;
    case WM_SETCURSOR:
      OnSetCursor(form, message);
      return;
    case WM_ACTIVATE:
      OnActivate(form, message);
      return;
    default:
      // The order matters: the command half is asked only if the input half declines, and a half
      // that returns TRUE has already dealt with the result.
      if (DispatchInputMessage(form, message) || DispatchCommandMessage(form, message)) return;
      CallDefWindowProc(form, message);
      return;
  }
}

// Nothing is read from the form, only from the message, so OnClose can end with this call even
// though the form may be released during it.
void CallDefWindowProc(TForm&, TWindowMessage& message) {
  message.Result = ::DefWindowProcA(message.Handle, message.Msg, message.WParam, message.LParam);
}

}  // namespace quenkar
