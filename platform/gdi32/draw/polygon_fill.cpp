#include "platform/gdi32/draw/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/gdi32/draw/raster.h"

namespace quenkar::layer {
namespace {

// A non-horizontal side, crossing the centres of rows [firstRow, endRow).
struct Edge {
  POINT a;
  POINT b;
  int firstRow;
  int endRow;
  int direction;  // +1 going down, -1 going up
};

// The sides that cross some row of [top, bottom), grouped by the row where they start: the
// edges starting at row y are order[start[y - top]] .. order[start[y - top + 1]].
struct EdgeTable {
  std::vector<Edge> edges;
  std::vector<std::uint32_t> start;
  std::vector<std::uint32_t> order;
};

EdgeTable BuildEdgeTable(const std::vector<POINT>& points, int top, int bottom) {
  EdgeTable table;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const POINT a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    // Integer ends: the centre y + 0.5 lies in [min, max) for rows min .. max - 1.
    const int first = std::max<int>(std::min(a.y, b.y), top);
    const int end = std::min<int>(std::max(a.y, b.y), bottom);
    if (first >= end) continue;
    table.edges.push_back({a, b, first, end, a.y < b.y ? 1 : -1});
  }
  // A counting sort by first row.
  table.start.assign(std::size_t(bottom - top) + 1, 0);
  for (const Edge& e : table.edges) ++table.start[std::size_t(e.firstRow - top) + 1];
  for (std::size_t r = 1; r < table.start.size(); ++r) table.start[r] += table.start[r - 1];
  table.order.resize(table.edges.size());
  std::vector<std::uint32_t> next(table.start.begin(), table.start.end() - 1);
  for (std::uint32_t i = 0; i < table.edges.size(); ++i)
    table.order[next[std::size_t(table.edges[i].firstRow - top)]++] = i;
  return table;
}

// The column whose centre a crossing at x reaches first: pixel p is right of x when
// p + 0.5 >= x.
int FirstColumnAfter(double x) {
  return int(std::ceil(x - 0.5));
}

}  // namespace

void FillPolygon(Canvas& c, const BrushPaint& brush, const std::vector<POINT>& points, bool winding,
                 RECT& damage) {
  if (brush.kind() == BrushPaint::Kind::None || points.size() < 3) return;
  const int top = c.clipBounds.top, bottom = c.clipBounds.bottom;
  const int left = c.clipBounds.left, right = c.clipBounds.right;
  if (top >= bottom || left >= right) return;
  const EdgeTable table = BuildEdgeTable(points, top, bottom);
  const int rop2 = c.dc->state.rop2;
  // Per row, the change of the crossing count at each column of the clip: no sorting, and a row
  // costs its crossings plus its width however many edges the polygon has.
  std::vector<int> change(std::size_t(right - left) + 1);
  // Active edges are copies, scanned in order: a million-edge polygon would otherwise cost a
  // cache miss for every edge on every row.
  std::vector<Edge> active;
  for (int y = top; y < bottom; ++y) {
    const std::size_t row = std::size_t(y - top);
    for (std::uint32_t k = table.start[row]; k < table.start[row + 1]; ++k)
      active.push_back(table.edges[table.order[k]]);
    std::erase_if(active, [y](const Edge& e) { return e.endRow <= y; });
    if (active.empty()) continue;
    std::fill(change.begin(), change.end(), 0);
    const double yc = y + 0.5;
    for (const Edge& e : active) {
      const double x = e.a.x + (yc - e.a.y) * double(e.b.x - e.a.x) / double(e.b.y - e.a.y);
      const int column = std::clamp(FirstColumnAfter(x), left, right);
      change[std::size_t(column - left)] += winding ? e.direction : 1;
    }
    int count = 0, spanStart = 0;
    bool inside = false;
    for (int x = left; x <= right; ++x) {
      count += change[std::size_t(x - left)];
      const bool now = x < right && (winding ? count != 0 : (count & 1) != 0);
      if (now == inside) continue;
      if (now) {
        spanStart = x;
      } else {
        PaintBrushSpan(c, brush, y, spanStart, x, rop2);
        Grow(damage, RECT{spanStart, y, x, y + 1});
      }
      inside = now;
    }
  }
}

}  // namespace quenkar::layer
