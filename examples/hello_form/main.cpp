// A first quenkar program: a form with a painted canvas, a child window with a tooltip, and a
// close box that ends the program. docs/getting-started.md walks through it.
#include <cstdint>

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "graphics/pen.h"
#include "window/alignment.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/tooltips.h"
#include "window/window.h"
#include "window/window_properties.h"

using namespace quenkar;

namespace {

// The window class every form window belongs to; registered before the first form is created.
const ATOM kFormClass = RegisterFormClass(kFormClassName);

void PaintForm(TForm& form, HDC) {
  // The canvas owns its brush and pen: set their colours, never delete them.
  SetColor(form.Canvas.Brush, RGB(0x20, 0x60, 0xC0));
  FillRect(form.Canvas, RECT{0, 0, ClientWidth(form), ClientHeight(form)});
  SetColor(form.Canvas.Pen, RGB(0xFF, 0xFF, 0xFF));
  Line(form.Canvas, 0, 0, ClientWidth(form), ClientHeight(form));
}

void CloseForm(TForm&, std::int32_t& action) {
  // kCloseFree (the preset) hides the form and destroys its window; the quit message then
  // ends Run.
  action = kCloseFree;
  ::PostQuitMessage(0);
}

}  // namespace

int main() {
  TForm form;
  SetCaption(form, "Hello, quenkar");
  SetWidth(form, 320);
  SetHeight(form, 200);
  SetPosition(form, kPositionCenter);
  form.OnPaint = PaintForm;
  form.OnClose = CloseForm;
  SetParent(form, nullptr);  // no parent: creates the form's top-level window
  SetVisible(form, TRUE);    // after creation: shows it

  // A child window of a standard class, docked to the bottom, with a tooltip.
  TWindow label("STATIC", "STATIC", "Point here", 0, 0, 0, 24, WS_CHILD | WS_VISIBLE, 0, &form);
  SetAlign(label, kAlignBottom);
  SetHint(label, "A child window with a tooltip");
  SetShowHint(label, TRUE);
  SetParent(label, &form);  // creates the child's window inside the form

  return Run(Application);
}
