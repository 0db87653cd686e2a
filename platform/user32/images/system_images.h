// The shared system icons and cursors, made on first use.
#pragma once

#include "platform/user32/images/icon_object.h"

namespace quenkar::layer {

// Null for values the layer has no picture for.
HICON SystemIcon(WORD id);
HCURSOR SystemCursor(WORD id);

}  // namespace quenkar::layer
