// The DC's own clipping region, applied when a DC resolves where it draws.
#pragma once

#include <vector>

#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

// Narrows `clip` (surface coordinates, the visible area) to the DC's clipping region, if any,
// and updates the canvas bounds.
void ApplyClipRegion(const DeviceContext& dc, Canvas& canvas, std::vector<RECT>& clip);

}  // namespace quenkar::layer
