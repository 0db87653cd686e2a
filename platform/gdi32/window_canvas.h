// Where a window DC draws: its top-level surface, origin and visible region.
#pragma once

#include "platform/gdi32/device_context.h"

namespace quenkar::layer {

// False when the DC's window no longer exists. A hidden or minimised window resolves to an
// empty clip: drawing succeeds and changes nothing.
bool ResolveWindowCanvas(DeviceContext& dc, Canvas& canvas);

}  // namespace quenkar::layer
