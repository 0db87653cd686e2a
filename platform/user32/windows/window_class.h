// A registered window class.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

struct WindowClass {
  std::string name;  // as registered; lookups ignore case
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int windowExtraBytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  ULONG_PTR menuResource = 0;        // a MAKEINTRESOURCE menu name, when not a string
  std::vector<unsigned char> extra;  // class extra bytes
  int windowCount = 0;
  HDC classDC = nullptr;  // the one DC of a CS_CLASSDC class, made on first use
  bool system = false;    // one of USER32's own classes: global, though its style does not say so

  // The style as GetClassInfoExA and GetClassLongA report it.
  UINT ReportedStyle() const { return system ? style & ~UINT(CS_GLOBALCLASS) : style; }
};

}  // namespace quenkar::layer
