// Registering one of the layer's standard classes.
#pragma once

#include "platform/win32/user32_images.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

// Every standard class has one pointer-sized extra word that stays 0, so that code looking for
// its own record in the last extra word never mistakes a standard control for one of its own.
inline void RegisterStandardClass(const char* name, UINT style, WNDPROC procedure) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExA(&wc);
}

}  // namespace quenkar::layer
