// Curves as the points of short straight pieces, in surface coordinates: Bézier curves and arcs
// of an ellipse.
#pragma once

#include <vector>

#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// Appends the points of the cubic Bézier curve from `p0` through the controls `p1`, `p2` to
// `p3`, without `p0` and ending exactly at `p3`.
void AppendBezier(std::vector<POINT>& out, POINT p0, POINT p1, POINT p2, POINT p3);

// An ellipse centred on (cx, cy) with radii rx and ry, and angles in radians measured
// counter-clockwise on the screen (y grows down) from the positive x axis.
struct EllipseArc {
  double cx = 0, cy = 0, rx = 0, ry = 0;
  // Where the ray from the centre at `angle` meets the ellipse.
  POINT At(double angle) const;
  // The angle of the ray from the centre through (x, y).
  double AngleTo(double x, double y) const;
};

// Appends the points of `arc` from angle `from` sweeping `sweep` radians (positive
// counter-clockwise), the first and last included.
void AppendArc(std::vector<POINT>& out, const EllipseArc& arc, double from, double sweep);

}  // namespace quenkar::layer
