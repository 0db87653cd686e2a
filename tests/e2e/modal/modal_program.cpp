// A toolkit program for the end-to-end test of modal forms: once its main form is up it opens a
// modal dialog with OK and Cancel buttons, and the button clicked becomes the main form's caption.
// It prints where the buttons are, relative to the dialog's window, and the result it got.
#include <cstdio>
#include <string>

#include "application/application.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/modal_form.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace {

using namespace quenkar;

constexpr char kButtonClass[] = "DialogButton";
constexpr UINT_PTR kOpenDialog = 1;

// The standard button with one more word, where the toolkit finds the button's record.
void RegisterButtonClass() {
  WNDCLASSEXA button{};
  button.cbSize = sizeof button;
  ::GetClassInfoExA(nullptr, "BUTTON", &button);
  button.lpszClassName = kButtonClass;
  button.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
  ::RegisterClassExA(&button);
}

// A button of the dialog whose click ends the modal loop with `result`.
void Place(TWindow& button, TForm& dialog, INT_PTR result) {
  SetParent(button, &dialog);
  const LONG extra = static_cast<LONG>(::GetClassLongA(button.Handle, GCL_CBWNDEXTRA));
  ::SetWindowLongPtrA(button.Handle, extra - static_cast<LONG>(sizeof(LONG_PTR)),
                      reinterpret_cast<LONG_PTR>(&button));
  ::SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(result));
}

// "button NAME X Y": the middle of the button, from the top-left corner of the dialog's window.
void PrintButton(const char* name, const TWindow& button, const TForm& dialog) {
  RECT window{}, rect{};
  ::GetWindowRect(dialog.Handle, &window);
  ::GetWindowRect(button.Handle, &rect);
  std::printf("button %s %d %d\n", name, int((rect.left + rect.right) / 2 - window.left),
              int((rect.top + rect.bottom) / 2 - window.top));
  std::fflush(stdout);
}

}  // namespace

int main() {
  RegisterFormClass(kFormClassName);
  RegisterButtonClass();
  TForm main;
  SetParent(main, nullptr);
  SetCaption(main, "Modal main");
  TForm dialog;
  dialog.Width = 240;
  dialog.Height = 130;
  SetParent(dialog, nullptr);
  SetCaption(dialog, "Question");
  TWindow ok(kButtonClass, "BUTTON", "OK", 20, 30, 80, 25, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0,
             nullptr);
  TWindow cancel(kButtonClass, "BUTTON", "Cancel", 130, 30, 80, 25,
                 WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, nullptr);
  Place(ok, dialog, IDOK);
  Place(cancel, dialog, IDCANCEL);
  dialog.OnShow = [&](TForm&) {
    PrintButton("OK", ok, dialog);
    PrintButton("Cancel", cancel, dialog);
  };
  main.OnTimer = [&](TForm& form, UINT, LPARAM) {
    ::KillTimer(form.Handle, kOpenDialog);
    const std::int32_t result = ShowModal(dialog);
    SetCaption(form, "Result " + std::to_string(result));
    std::printf("result %d\n", result);
    std::fflush(stdout);
  };
  main.OnClose = [](TForm&, std::int32_t&) { ::PostQuitMessage(0); };
  SetVisible(main, TRUE);
  ::SetTimer(main.Handle, kOpenDialog, 50, nullptr);
  return Run(Application);
}
