// Shows a form, paints it and ends when the form is closed: what the package must let a program
// outside the tree do. Prints the version it was built against.
#include <cstdint>
#include <cstdio>

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "quenkar_version.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/window.h"
#include "window/window_properties.h"

int main() {
  using namespace quenkar;
  RegisterFormClass(kFormClassName);
  TForm form;
  bool painted = false;
  form.OnPaint = [&painted](TForm& self, HDC) {
    SetColor(self.Canvas.Brush, RGB(0, 128, 255));
    FillRect(self.Canvas, RECT{0, 0, ClientWidth(self), ClientHeight(self)});
    painted = true;
  };
  // The window is destroyed after this; the quit message then ends Run.
  form.OnClose = [](TForm&, std::int32_t&) { ::PostQuitMessage(0); };
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  ::UpdateWindow(form.Handle);  // paints now, before the close below is handled
  ::PostMessageA(form.Handle, WM_CLOSE, 0, 0);
  const std::int32_t status = Run(Application);
  std::printf("quenkar %s (%d.%d.%d): painted %s, Run returned %d\n", QUENKAR_VERSION,
              QUENKAR_VERSION_MAJOR, QUENKAR_VERSION_MINOR, QUENKAR_VERSION_PATCH,
              painted ? "yes" : "no", status);
  return painted && status == 0 ? 0 : 1;
}
