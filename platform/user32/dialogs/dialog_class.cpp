// The "#32770" class. Its windows are the layer's message boxes: a button's BN_CLICKED, Enter
// and Escape (through the dialog keyboard interface) and the close box end the box with an
// answer. A window of this class that is no message box behaves as a plain window.
#include "platform/user32/dialogs/dialog_class.h"

#include <algorithm>

#include "platform/user32/controls/control_class_registration.h"
#include "platform/user32/controls/control_classes.h"
#include "platform/user32/controls/control_paint.h"
#include "platform/user32/dialogs/open_message_boxes.h"
#include "platform/win32/user32_dialogs.h"

namespace quenkar::layer {

namespace {

bool HasButton(const OpenMessageBox& box, int id) {
  return std::find(box.buttons.begin(), box.buttons.end(), id) != box.buttons.end();
}

void Answer(HWND hwnd, int id) {
  OpenMessageBox* box = FindOpenMessageBox(hwnd);
  if (!box || box->answer) return;
  if (HasButton(*box, id))
    box->answer = id;
  else if (id == IDCANCEL)  // Escape where the box has no Cancel button
    box->answer = box->escapeAnswer;
}

LRESULT CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) Answer(hwnd, LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      if (!FindOpenMessageBox(hwnd)) break;
      Answer(hwnd, IDCANCEL);
      return 0;
    case WM_ERASEBKGND:
      return EraseDialogBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case DM_GETDEFID:
      if (OpenMessageBox* box = FindOpenMessageBox(hwnd))
        return MAKELRESULT(box->defaultButton, DC_HASDEFID);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterDialogClass() {
  RegisterStandardClass("#32770", CS_SAVEBITS | CS_DBLCLKS, DialogProcedure);
}

}  // namespace quenkar::layer
