// The "MDIClient" class: a plain child window on COLOR_APPWORKSPACE that accepts the
// CLIENTCREATESTRUCT of its creation. The MDI messages themselves are not provided.
#include "platform/comctl32/mdi_client.h"

#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// Creation needs the CLIENTCREATESTRUCT, as on Windows; without one it fails.
LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    if (!create || !create->lpCreateParams) return -1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterMdiClientClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_GLOBALCLASS;
  windowClass.lpfnWndProc = MdiClientProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  windowClass.lpszClassName = "MDIClient";
  RegisterClassExA(&windowClass);
}

}  // namespace quenkar::layer
