// Drawing on a form's canvas: pens of several styles and widths, solid and hatched brushes, the
// shapes, and text in a font of its own. Everything is drawn again on each WM_PAINT.
#include <cstdint>

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "graphics/font.h"
#include "graphics/pen.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

using namespace quenkar;

namespace {

const ATOM kFormClass = RegisterFormClass(kFormClassName);

constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xF0);
constexpr COLORREF kRed = RGB(0xC0, 0x20, 0x20);
constexpr COLORREF kGreen = RGB(0x20, 0xA0, 0x40);
constexpr COLORREF kBlue = RGB(0x20, 0x40, 0xC0);

void PaintBackground(TForm& form) {
  TCanvas& canvas = form.Canvas;
  SetStyle(canvas.Brush, BS_SOLID);
  SetColor(canvas.Brush, kPaper);
  FillRect(canvas, RECT{0, 0, ClientWidth(form), ClientHeight(form)});
}

// Three lines across the top: solid and thick, dashed, dotted.
void PaintLines(TCanvas& canvas) {
  SetColor(canvas.Pen, kBlue);
  SetWidth(canvas.Pen, 5);
  Line(canvas, 20, 20, 380, 20);
  SetWidth(canvas.Pen, 1);  // Windows draws dashes and dots only with one-pixel pens
  SetStyle(canvas.Pen, PS_DASH);
  Line(canvas, 20, 35, 380, 35);
  SetStyle(canvas.Pen, PS_DOT);
  Line(canvas, 20, 45, 380, 45);
  SetStyle(canvas.Pen, PS_SOLID);
}

// A filled rectangle, a hatched rounded one and an ellipse, each outlined by the pen.
void PaintShapes(TCanvas& canvas) {
  SetColor(canvas.Pen, RGB(0, 0, 0));
  SetColor(canvas.Brush, kRed);
  Rectangle(canvas, 20, 60, 120, 140);

  SetStyle(canvas.Brush, BS_HATCHED);
  SetHatch(canvas.Brush, HS_DIAGCROSS);
  SetColor(canvas.Brush, kBlue);
  RoundRect(canvas, 150, 60, 250, 140, 20, 20);

  SetStyle(canvas.Brush, BS_SOLID);
  SetColor(canvas.Brush, kGreen);
  Ellipse(canvas, 280, 60, 380, 140);
}

// Text in a bold 14-point font, on a background box of its own colour.
void PaintText(TCanvas& canvas) {
  SetName(canvas.Font, "DejaVu Sans");
  SetSize(canvas.Font, 14);
  SetBold(canvas.Font, TRUE);
  SetColor(canvas.Font, kBlue);
  const std::string text = "Pens, brushes, fonts";
  TextOut(canvas, 20, 160, text, RGB(0xFF, 0xE0, 0x80));
}

void PaintForm(TForm& form, HDC) {
  PaintBackground(form);
  PaintLines(form.Canvas);
  PaintShapes(form.Canvas);
  PaintText(form.Canvas);
}

void CloseForm(TForm&, std::int32_t&) {
  ::PostQuitMessage(0);
}

}  // namespace

int main() {
  TForm form;
  SetCaption(form, "Drawing");
  SetWidth(form, 410);
  SetHeight(form, 240);
  SetPosition(form, kPositionCenter);
  form.OnPaint = PaintForm;
  form.OnClose = CloseForm;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  return Run(Application);
}
