// Finding registered window classes by name or atom.
#pragma once

#include "platform/user32/windows/window_class.h"

namespace quenkar::layer {

// The class `name` (a string, or an atom in MAKEINTATOM form) that a window created with
// `instance` uses: first a class of that module, then a global or predefined class. Null when
// there is none. The layer is one module, so a null instance and the executable's match.
WindowClass* FindClass(LPCSTR name, HINSTANCE instance);

// Whether `name` (a string, matched without case, or an atom) names the class.
bool NameMatches(const WindowClass& windowClass, LPCSTR name);

// A module is known by its base address, 64 KiB aligned: the low 16 bits of a handle do not
// count. Null stands for any module here, the program's own at registration.
bool SameModule(HINSTANCE a, HINSTANCE b);

}  // namespace quenkar::layer
