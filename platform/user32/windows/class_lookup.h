// Finding registered window classes by name or atom.
#pragma once

#include "platform/user32/windows/window_class.h"

namespace quenkar::layer {

// The class `name` (a string, or an atom in MAKEINTATOM form) that a window created with
// `instance` uses: first a class of that module, then a global or predefined class. Null when
// there is none. The layer is one module, so a null instance and the executable's match.
WindowClass* FindClass(LPCSTR name, HINSTANCE instance);

}  // namespace quenkar::layer
