/*
 * Turns ellipses, rounded rectangles and polygons into regions made of rectangles one pixel high.
 * The first two ask a ShapeBox for the span of each row; polygons cross every edge with the row's
 * centre, sort the crossings by x and fill between neighbours.
 */
#include "platform/gdi32/objects/region_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi32/draw/shape_spans.h"

namespace quenkar::layer {

namespace {

// One row of pixels per span; the region merges rows of equal spans into bands.
Region FromShape(const ShapeBox& shape) {
  std::vector<RECT> rows;
  for (int y = shape.box.top; y < shape.box.bottom; ++y) {
    int left = 0, right = 0;
    // `right` is the last pixel inside, while a RECT ends one past it.
    if (shape.Row(y, left, right)) rows.push_back({left, y, right + 1, y + 1});
  }
  return Region(rows);
}

struct Crossing {
  double x;
  int direction;
};

}  // namespace

Region EllipseRegion(const RECT& box) {
  return FromShape(MakeShape(ShapeBox::Kind::Ellipse, Normalized(box)));
}

Region RoundRectRegion(const RECT& box, int cornerWidth, int cornerHeight) {
  return FromShape(
      MakeShape(ShapeBox::Kind::RoundRect, Normalized(box), cornerWidth, cornerHeight));
}

Region PolygonRegion(const POINT* points, int count, bool winding) {
  if (!points || count < 3) return Region();
  LONG top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  std::vector<Crossing> crossings;
  std::vector<RECT> spans;
  for (LONG y = top; y < bottom; ++y) {
    const double centre = y + 0.5;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const POINT a = points[i];
      const POINT b = points[(i + 1) % count];
      // Vertices are whole numbers and centres end in .5, so no vertex lies on a centre.
      // Horizontal edges are skipped here too, which keeps the division below from dividing by
      // zero.
      if ((a.y <= centre) == (b.y <= centre)) continue;  // the edge misses this row's centre
      const double x = a.x + (centre - a.y) * double(b.x - a.x) / double(b.y - a.y);
      crossings.push_back({x, b.y > a.y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    int inside = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      // The middle of a five-pointed star has a winding sum of 2 but an even crossing count:
      // WINDING fills it, ALTERNATE leaves it out.
      inside += winding ? crossings[i].direction : 1;
      if (winding ? inside == 0 : inside % 2 == 0) continue;
      // Pixels whose centres lie between the two crossings.
      const LONG from = LONG(std::ceil(crossings[i].x - 0.5));
      // Crossings at 2.5 and 5.5 give pixels 2 to 4: a centre on the left edge is in, one on the
      // right edge is out, so polygons sharing an edge do not overlap.
      const LONG to = LONG(std::ceil(crossings[i + 1].x - 0.5));
      if (from < to) spans.push_back({from, y, to, y + 1});
    }
  }
  return Region(spans);
}

}  // namespace quenkar::layer
