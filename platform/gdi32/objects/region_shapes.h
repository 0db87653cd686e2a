// Regions of shapes: ellipses, rounded rectangles and polygons, row by row.
#pragma once

#include "platform/core/region.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

// The pixels an ellipse or rounded rectangle inside `box` fills (as Ellipse and RoundRect do).
Region EllipseRegion(const RECT& box);
Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight);

// The pixels whose centres lie inside the polygon, by the ALTERNATE or WINDING rule.
Region PolygonRegion(const POINT* points, int count, bool winding);

}  // namespace quenkar::layer
