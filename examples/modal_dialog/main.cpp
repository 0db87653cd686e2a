// A modal dialog: the main form's Dialog > Ask... opens a dialog with OK and Cancel buttons.
// While it is up the main form takes no input; once it closes, the main form shows which button
// closed it.
#include <cstdint>
#include <string>

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "menus/main_menu.h"
#include "menus/menu_item.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/modal_form.h"
#include "window/window.h"
#include "window/window_properties.h"

using namespace quenkar;

namespace {

const ATOM kFormClass = RegisterFormClass(kFormClassName);

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr std::int32_t kCommandAsk = 1;

struct Program {
  TForm main;
  TMenuItem dialogMenu, ask;
  std::string answer = "none yet";

  TForm dialog;
  TWindow ok{"BUTTON", "BUTTON", "OK", 30, 40, 80, 26, kButtonStyle, 0, &dialog};
  TWindow cancel{"BUTTON", "BUTTON", "Cancel", 130, 40, 80, 26, kButtonStyle, 0, &dialog};
};

// In a form shown modally, a click on a button closes the form, and ShowModal returns the
// number the button's window carries as its "ModalResult" property.
void SetModalResult(TWindow& button, INT_PTR result) {
  ::SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(result));
}

// The dialog's window is made once, hidden; each ShowModal shows it again.
void MakeDialog(Program& program) {
  TForm& dialog = program.dialog;
  // Closing only hides it: the preset, kCloseFree, would destroy its window and its buttons'.
  dialog.OnClose = [](TForm&, std::int32_t& action) { action = kCloseHide; };
  SetCaption(dialog, "Question");
  SetBorderStyle(dialog, kBorderDialog);
  SetWidth(dialog, 250);
  SetHeight(dialog, 130);
  SetPosition(dialog, kPositionCenter);
  SetParent(dialog, nullptr);
  SetParent(program.ok, &dialog);
  SetParent(program.cancel, &dialog);
  SetModalResult(program.ok, IDOK);
  SetModalResult(program.cancel, IDCANCEL);
}

std::string Answer(std::int32_t result) {
  switch (result) {
    case IDOK:
      return "OK";
    case IDCANCEL:
      return "Cancel";
    default:
      return "closed";  // by the dialog's close box
  }
}

void Ask(Program& program) {
  program.dialog.ModalResult = 0;
  program.answer = Answer(ShowModal(program.dialog));
  SetCaption(program.main, "Modal dialog: " + program.answer);
  Invalidate(program.main);
}

void PaintMain(Program& program) {
  TCanvas& canvas = program.main.Canvas;
  SetColor(canvas.Brush, RGB(0xFF, 0xFF, 0xFF));
  FillRect(canvas, RECT{0, 0, ClientWidth(program.main), ClientHeight(program.main)});
  TextOut(canvas, 20, 20, "Answer: " + program.answer, -1);
}

void MakeMain(Program& program) {
  TForm& main = program.main;
  SetCaption(main, "Modal dialog");
  SetWidth(main, 300);
  SetHeight(main, 160);
  main.OnPaint = [&](TForm&, HDC) { PaintMain(program); };
  main.OnClose = [](TForm&, std::int32_t&) { ::PostQuitMessage(0); };
  SetParent(main, nullptr);

  SetCaption(program.dialogMenu, "&Dialog");
  Add(main.Menu, program.dialogMenu);
  SetCaption(program.ask, "&Ask...");
  program.ask.CommandId = kCommandAsk;
  program.ask.OnClick = [&](TMenuItem&) { Ask(program); };
  Add(program.dialogMenu, program.ask);
  SetVisible(main, TRUE);
}

}  // namespace

int main() {
  Program program;
  MakeMain(program);
  MakeDialog(program);
  return Run(Application);
}
