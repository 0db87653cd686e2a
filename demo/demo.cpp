/*
 * Wires three handlers into a form and runs the message loop. StartDemo fills the slots before the
 * window is made, because the create handler is called through its slot as part of that.
 */
#include "demo/demo.h"

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "window/create_handle.h"
#include "window/form_properties.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

constexpr char kWelcome[] = "Wellcome to quenkar windows gui kx wrapper libary";
constexpr std::int32_t kBands = 256;
// Palette entry 0 of the device context; the later bands run from cyan down to blue.
constexpr COLORREF kFirstBandColor = 0x01000000;

}  // namespace

COLORREF BandColor(std::int32_t band) {
  // Each band lowers green by one: band 1 is 0x00FFFF00, cyan, and band 255 is 0x00FF0100, almost
  // pure blue.
  return kFirstBandColor - 256u * static_cast<COLORREF>(band);
}

void Form1Create(TForm& form) {
  // Centring uses the widened width, so the order matters.
  SetWidth(form, Width(form) + 70);
  SetCaption(form, kWelcome);
  SetPosition(form, kPositionCenter);
}

void Form1Paint(TForm& form, HDC) {
  // Rounded up so the bands reach the bottom edge: a height of 600 gives 3 pixels each, 768 in
  // all, and the surplus falls below the client area.
  const std::int32_t bandHeight = (ClientHeight(form) + kBands - 1) / kBands;
  for (std::int32_t i = 0; i < kBands; ++i) {
    SetColor(form.Canvas.Brush, BandColor(i));
    const RECT band{0, bandHeight * i, ClientWidth(form), bandHeight * (i + 1)};
    FillRect(form.Canvas, band);
  }
}

void Form1Close(TForm& form, std::int32_t& action) {
  switch (::MessageBoxA(form.Handle, "Quit ?", "Quenkar", MB_YESNO | MB_ICONQUESTION)) {
    case IDYES:
      Terminate(Application);
    case IDNO:
      action = kCloseNone;
      break;
    default:
      break;
  }
}

void StartDemo(TForm& form) {
  form.OnCreate = Form1Create;
  form.OnClose = Form1Close;
  form.OnPaint = Form1Paint;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
}

int RunDemo(TForm& form) {
  StartDemo(form);
  Run(Application);
  return 0;
}

}  // namespace quenkar
