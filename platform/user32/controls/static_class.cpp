// The "Static" class: text and icons that take no input. Clicks pass through to the window
// below unless SS_NOTIFY is set; then the parent hears of clicks, double clicks and enabling.
#include "platform/user32/controls/control_class_registration.h"
#include "platform/user32/controls/control_classes.h"
#include "platform/user32/controls/control_paint.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

namespace {

// WM_COMMAND to the parent, for an SS_NOTIFY control only.
void Notify(const Window& window, WORD code) {
  if (!(window.style & SS_NOTIFY) || !window.parent) return;
  SendMessageA(window.parent, WM_COMMAND, MAKEWPARAM(window.id, code),
               reinterpret_cast<LPARAM>(window.handle));
}

LRESULT CALLBACK StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCHITTEST:
      if (!(window->style & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT:
      return PaintStaticControl(hwnd);
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETTEXT:
      return SetControlText(hwnd, wParam, lParam);
    case WM_ENABLE:  // disabled text is drawn grey
      InvalidateRect(hwnd, nullptr, TRUE);
      Notify(*window, wParam ? STN_ENABLE : STN_DISABLE);
      return 0;
    case WM_LBUTTONDOWN:
      Notify(*window, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      Notify(*window, STN_DBLCLK);
      return 0;
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(window->controlImage);
    case STM_SETICON: {
      const HANDLE previous = window->controlImage;
      window->controlImage = reinterpret_cast<HANDLE>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClass() {
  RegisterStandardClass("Static", CS_DBLCLKS | CS_PARENTDC, StaticProcedure);
}

}  // namespace quenkar::layer
