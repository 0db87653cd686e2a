// The inside of a polygon, even-odd or winding, painted with a brush at pixel centres.
#pragma once

#include <vector>

#include "platform/gdi32/draw/brush_paint.h"

namespace quenkar::layer {

// Paints the rows of `points` (surface coordinates, closed implicitly) inside the canvas's clip
// and grows `damage` by what it touched.
void FillPolygon(Canvas& c, const BrushPaint& brush, const std::vector<POINT>& points, bool winding,
                 RECT& damage);

}  // namespace quenkar::layer
