#include "dispatch/command_messages.h"

#include "dispatch/private_messages.h"
#include "window/class_names.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

constexpr UINT kNoCommand = 0xFFFF;
constexpr WORD kMenuSource = 0;
constexpr WORD kAcceleratorSource = 1;
constexpr char kModalResultName[] = "ModalResult";

// The bar is searched first; an item that exists only in the context menu still fires.
TMenuItem* MenuItemOfCommand(const TForm& form, std::int32_t command) {
  if (TMenuItem* item = FindItem(form.Menu, command)) return item;
  return FindItem(form.PopupMenu, command);
}

void OnMenuCommand(TForm& form, TWindowMessage& message) {
  const UINT command = LOWORD(message.WParam);
  if (command == kNoCommand) {
    CallDefWindowProc(form, message);
    return;
  }
  TMenuItem* item = MenuItemOfCommand(form, static_cast<std::int32_t>(command));
  if (item && item->OnClick) item->OnClick(*item);
  message.Result = 0;
}

// In a modal form a click on a button ends the loop with the button's result: the close runs at
// once, so the modal loop finds the form hidden.
void ApplyModalButtonRule(TForm& form, HWND control) {
  const TWindow* record = RecordOfControl(control);
  if (!record || !SameClassName(record->BaseClassName, "BUTTON")) return;
  form.ModalResult =
      static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(::GetPropA(control, kModalResultName)));
  ::SendMessageA(form.Handle, WM_CLOSE, 0, 0);
}

void OnControlCommand(TForm& form, TWindowMessage& message) {
  const HWND control = reinterpret_cast<HWND>(message.LParam);
  const WORD code = HIWORD(message.WParam);
  if (code == BN_CLICKED && form.ModalActive) ApplyModalButtonRule(form, control);
  message.Result = ::SendMessageA(control, FM_COMMAND, code, LOWORD(message.WParam));
}

void OnCommand(TForm& form, TWindowMessage& message) {
  if (message.LParam) {
    OnControlCommand(form, message);
    return;
  }
  switch (HIWORD(message.WParam)) {
    case kMenuSource:
      OnMenuCommand(form, message);
      return;
    case kAcceleratorSource:
      CallDefWindowProc(form, message);
      return;
    default:
      message.Result = 0;
      return;
  }
}

// A notification without its header names no control.
void OnNotify(TWindowMessage& message) {
  message.Result = 0;
  if (!message.LParam) return;
  const auto& header = *reinterpret_cast<const NMHDR*>(message.LParam);
  message.Result = ::SendMessageA(header.hwndFrom, FM_NOTIFY, header.code, message.LParam);
}

// The control answers with the brush its background is painted with.
void OnControlColor(TWindowMessage& message) {
  message.Result = ::SendMessageA(reinterpret_cast<HWND>(message.LParam), FM_CTLCOLOR,
                                  message.WParam, message.LParam);
}

// The control an owner-draw request is about; none for menu entries, which are drawn by their
// owner and are the form's own business.
HWND OwnerDrawnControl(const TForm& form, const TWindowMessage& message) {
  if (!message.LParam) return nullptr;
  if (message.Msg == WM_MEASUREITEM) {
    const auto& measure = *reinterpret_cast<const MEASUREITEMSTRUCT*>(message.LParam);
    return measure.CtlType == ODT_MENU ? nullptr : ::GetDlgItem(form.Handle, measure.CtlID);
  }
  const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
  return draw.CtlType == ODT_MENU ? nullptr : draw.hwndItem;
}

void OnOwnerDraw(TForm& form, TWindowMessage& message) {
  if (HWND control = OwnerDrawnControl(form, message)) {
    ::SendMessageA(control, FM_OWNERDRAW, message.WParam, message.LParam);
  }
  CallDefWindowProc(form, message);
}

}  // namespace

BOOL DispatchCommandMessage(TForm& form, TWindowMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
      OnCommand(form, message);
      return TRUE;
    case WM_NOTIFY:
      OnNotify(message);
      return TRUE;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      OnOwnerDraw(form, message);
      return TRUE;
    default:
      break;
  }
  // WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC.
  if (message.Msg < WM_CTLCOLORMSGBOX || message.Msg > WM_CTLCOLORSTATIC) return FALSE;
  OnControlColor(message);
  return TRUE;
}

}  // namespace quenkar
