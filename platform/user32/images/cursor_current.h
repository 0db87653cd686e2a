// The current cursor, as SetCursor and GetCursor see it.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// The current cursor; the arrow until a program sets another.
HCURSOR CurrentCursor();

// Called when an icon object dies: the current cursor must not name it afterwards.
void ForgetCursor(HCURSOR h);

}  // namespace quenkar::layer
