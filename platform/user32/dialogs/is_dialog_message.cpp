// IsDialogMessageA: the dialog keyboard interface for any window playing the dialog. Every
// message for the window or its descendants is taken; navigation keys are consumed, the rest
// is translated and dispatched here.
#include "platform/core/call_trace.h"
#include "platform/user32/dialogs/dialog_keyboard.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_input.h"

using namespace quenkar::layer;

namespace {

LRESULT DialogCodeFor(const MSG& msg) {
  // The key and the message go along, so a control can answer differently for each key.
  return SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam,
                      reinterpret_cast<LPARAM>(const_cast<MSG*>(&msg)));
}

bool ShiftDown() {
  return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// True when the key was consumed.
bool HandleKeyDown(HWND dialog, const MSG& msg) {
  const LRESULT code = DialogCodeFor(msg);
  if (code & DLGC_WANTMESSAGE) return false;
  switch (msg.wParam) {
    case VK_TAB:
      // A key the control wants is not consumed here, so IsDialogMessageA translates and
      // dispatches it to the control as usual.
      if (code & DLGC_WANTTAB) return false;
      MoveTabFocus(dialog, ShiftDown());
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveGroupFocus(dialog, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
      return true;
    case VK_RETURN:
    case VK_EXECUTE:
      PressDialogEnter(dialog);
      return true;
    case VK_ESCAPE:
    case VK_CANCEL:
      PressDialogEscape(dialog);
      return true;
    default:
      return false;
  }
}

bool HandleChar(HWND dialog, const MSG& msg) {
  const LRESULT code = DialogCodeFor(msg);
  // A control that wants characters gets plain letters as typing; elsewhere the letter alone,
  // without Alt, works as a mnemonic.
  if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) return false;
  // A Tab character the control did not ask for is swallowed, so it neither types nor reaches the
  // mnemonic search.
  if (msg.wParam == '\t') return true;
  return ChooseMnemonic(dialog, static_cast<char>(msg.wParam));
}

}  // namespace

extern "C" {

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  const EntryCall entryCall("IsDialogMessageA", hDlg, lpMsg);
  if (!lpMsg || !hDlg) return FALSE;
  Window* dialog = FindWindowObject(hDlg);
  // FALSE leaves the message untouched, and the caller must translate and dispatch it.
  if (!dialog || !IsSelfOrDescendant(FindWindowObject(lpMsg->hwnd), hDlg)) return FALSE;
  bool consumed = false;
  switch (lpMsg->message) {
    case WM_KEYDOWN:
      consumed = HandleKeyDown(hDlg, *lpMsg);
      break;
    case WM_CHAR:
      consumed = HandleChar(hDlg, *lpMsg);
      break;
    case WM_SYSCHAR:
      // The control is not asked here, so Alt+letter works even from one that wants characters.
      // Without a match the message is dispatched, and default processing can open a menu with it.
      consumed = ChooseMnemonic(hDlg, static_cast<char>(lpMsg->wParam));
      break;
    default:
      break;
  }
  if (!consumed) {
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
  }
  // TRUE also covers messages that were only dispatched here; a caller that dispatched them again
  // would handle them twice.
  return TRUE;
}
}
