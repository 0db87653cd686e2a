// The current cursor, as SetCursor and GetCursor see it.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// The current cursor; the arrow until a program sets another.
HCURSOR CurrentCursor();

// Whether `h` is the cursor on screen now.
bool IsCurrentCursor(HCURSOR h);

}  // namespace quenkar::layer
