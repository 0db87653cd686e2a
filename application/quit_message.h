// A quit message that a nested loop took on the way must still reach the loop of Run.
#pragma once

#include "platform/win32.h"

namespace quenkar {

// Posts `quit` (a WM_QUIT message) again: to its window if it had one that still exists, else as
// PostQuitMessage with the same exit code.
void PostQuitAgain(const MSG& quit);

}  // namespace quenkar
