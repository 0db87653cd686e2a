// Bézier curves and arcs with the selected pen; Pie and Chord fill their inside with the brush.
// Curves are drawn as short straight pieces in surface pixels.
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/draw/brush_paint.h"
#include "platform/gdi32/draw/curve_points.h"
#include "platform/gdi32/draw/pen_paint.h"
#include "platform/gdi32/draw/polygon_fill.h"
#include "platform/gdi32/draw/raster.h"

namespace quenkar::layer {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The DC and where it draws, or null when it draws nowhere.
DeviceContext* Open(HDC hdc, Canvas& canvas) {
  DeviceContext* dc = FindDC(hdc);
  return dc && ResolveCanvas(*dc, canvas) ? dc : nullptr;
}

// Connected pieces with the DC's pen; like LineTo, cosmetic pens leave the last pixel out.
void Stroke(Canvas& c, const std::vector<POINT>& points, bool closed = false) {
  const PenPaint pen = PenPaint::For(c, c.dc->state.pen);
  RECT damage{0, 0, 0, 0};
  for (std::size_t i = 1; i < points.size(); ++i)
    DrawSegment(c, pen, points[i - 1], points[i], damage);
  if (closed && points.size() > 2) DrawSegment(c, pen, points.back(), points.front(), damage);
  AddDamage(c, damage);
}

// Where a surface pixel is in the DC's logical units: what the current position becomes.
POINT LogicalOf(const Canvas& c, POINT p) {
  return DeviceToLogical(c.dc->state.mapping, (long long)p.x - c.deviceOrigin.x,
                         (long long)p.y - c.deviceOrigin.y);
}

// The ellipse Ellipse would draw in the logical box, on the surface.
EllipseArc EllipseIn(const Canvas& c, int l, int t, int r, int b) {
  const RECT box = ToSurfaceBox(c, RECT{l, t, r, b});
  const double w = std::max(box.right - box.left - 1, 0), h = std::max(box.bottom - box.top - 1, 0);
  return {box.left + w / 2, box.top + h / 2, w / 2, h / 2};
}

// The points of the arc of `ellipse` between the rays through the start and end points, in the
// DC's arc direction; rays that coincide make the whole ellipse.
bool ArcPoints(const Canvas& c, const EllipseArc& ellipse, int xs, int ys, int xe, int ye,
               std::vector<POINT>& out) {
  const POINT s = ToSurface(c, xs, ys), e = ToSurface(c, xe, ye);
  const double from = ellipse.AngleTo(s.x, s.y);
  double sweep = ellipse.AngleTo(e.x, e.y) - from;
  if (c.dc->state.arcDirection == AD_COUNTERCLOCKWISE) {
    while (sweep <= 0) sweep += kTurn;
  } else {
    while (sweep >= 0) sweep -= kTurn;
  }
  try {
    AppendArc(out, ellipse, from, sweep);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

enum class ArcKind { Open, Pie, Chord };

BOOL DrawArc(HDC hdc, ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  Canvas c;
  DeviceContext* dc = Open(hdc, c);
  if (!dc) return FALSE;
  if (c.Empty() || l == r || t == b) return TRUE;
  const EllipseArc ellipse = EllipseIn(c, l, t, r, b);
  std::vector<POINT> points;
  if (!ArcPoints(c, ellipse, xs, ys, xe, ye, points)) return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  if (kind == ArcKind::Pie)
    points.push_back({LONG(std::lround(ellipse.cx)), LONG(std::lround(ellipse.cy))});
  if (kind != ArcKind::Open) {
    RECT damage{0, 0, 0, 0};
    FillPolygon(c, BrushPaint::For(c, dc->state.brush), points, false, damage);
    AddDamage(c, damage);
  }
  Stroke(c, points, kind != ArcKind::Open);
  return TRUE;
}

// Logical points on the surface, or false when there is no memory for them.
bool ToSurfacePoints(const Canvas& c, const POINT* points, int count, std::vector<POINT>& out) {
  try {
    out.reserve(out.size() + std::size_t(count));
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int i = 0; i < count; ++i) out.push_back(ToSurface(c, points[i].x, points[i].y));
  return true;
}

// The pieces of the Bézier curves through `corners`: the start and then three points a curve.
bool Flatten(const std::vector<POINT>& corners, std::vector<POINT>& out) {
  try {
    out.push_back(corners.front());
    for (std::size_t i = 0; i + 3 < corners.size(); i += 3)
      AppendBezier(out, corners[i], corners[i + 1], corners[i + 2], corners[i + 3]);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

BOOL DrawBeziers(HDC hdc, const POINT* apt, int cpt, bool fromPosition) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  if (!apt || cpt < 0 || cpt % 3 != (fromPosition ? 0 : 1))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const POINT start = dc->state.position;
  if (fromPosition && cpt > 0) dc->state.position = apt[cpt - 1];
  Canvas c;
  if (!ResolveCanvas(*dc, c)) return FALSE;
  std::vector<POINT> corners, points;
  if (fromPosition) corners.push_back(ToSurface(c, start.x, start.y));
  if (!ToSurfacePoints(c, apt, cpt, corners) || !Flatten(corners, points))
    return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  Stroke(c, points);
  return TRUE;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI PolyBezier(HDC hdc, const POINT* apt, DWORD cpt) try {
  const EntryCall entryCall("PolyBezier", hdc, apt, cpt);
  return DrawBeziers(hdc, apt, cpt > 0x7FFFFFFF ? -1 : int(cpt), false);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt) try {
  const EntryCall entryCall("PolyBezierTo", hdc, apt, cpt);
  return DrawBeziers(hdc, apt, cpt > 0x7FFFFFFF ? -1 : int(cpt), true);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) try {
  const EntryCall entryCall("Arc", hdc, x1, y1, x2, y2, x3, y3, x4, y4);
  return DrawArc(hdc, ArcKind::Open, x1, y1, x2, y2, x3, y3, x4, y4);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                int yr2) try {
  const EntryCall entryCall("Pie", hdc, left, top, right, bottom, xr1, yr1, xr2, yr2);
  return DrawArc(hdc, ArcKind::Pie, left, top, right, bottom, xr1, yr1, xr2, yr2);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) try {
  const EntryCall entryCall("Chord", hdc, x1, y1, x2, y2, x3, y3, x4, y4);
  return DrawArc(hdc, ArcKind::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

// A line from the current position to the arc's start, the arc, and the position at its end.
BOOL WINAPI ArcTo(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                  int yr2) try {
  const EntryCall entryCall("ArcTo", hdc, left, top, right, bottom, xr1, yr1, xr2, yr2);
  Canvas c;
  DeviceContext* dc = Open(hdc, c);
  if (!dc) return FALSE;
  if (left == right || top == bottom) return TRUE;
  std::vector<POINT> points{ToSurface(c, dc->state.position.x, dc->state.position.y)};
  if (!ArcPoints(c, EllipseIn(c, left, top, right, bottom), xr1, yr1, xr2, yr2, points))
    return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  Stroke(c, points);
  dc->state.position = LogicalOf(c, points.back());
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

// Angles in degrees, counter-clockwise from the x axis; a sweep past a full turn goes round
// again. The arc direction does not apply.
BOOL WINAPI AngleArc(HDC hdc, int x, int y, DWORD r, FLOAT StartAngle, FLOAT SweepAngle) try {
  const EntryCall entryCall("AngleArc", hdc, x, y, r, StartAngle, SweepAngle);
  Canvas c;
  DeviceContext* dc = Open(hdc, c);
  if (!dc) return FALSE;
  if (r > 0x7FFFFFFF || !std::isfinite(StartAngle) || !std::isfinite(SweepAngle))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const POINT centre = ToSurface(c, x, y);
  const double rx = c.mapping ? double(DeviceLengthX(*c.mapping, r)) : double(r);
  const double ry = c.mapping ? double(DeviceLengthY(*c.mapping, r)) : double(r);
  const EllipseArc circle{double(centre.x), double(centre.y), rx, ry};
  const double degree = std::numbers::pi / 180;
  std::vector<POINT> points{ToSurface(c, dc->state.position.x, dc->state.position.y)};
  try {
    AppendArc(points, circle, StartAngle * degree, SweepAngle * degree);
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, FALSE);
  }
  Stroke(c, points);
  dc->state.position = LogicalOf(c, points.back());
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

int WINAPI SetArcDirection(HDC hdc, int dir) {
  const EntryCall entryCall("SetArcDirection", hdc, dir);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, 0);
  if (dir != AD_COUNTERCLOCKWISE && dir != AD_CLOCKWISE) return Fail(ERROR_INVALID_PARAMETER, 0);
  const int previous = dc->state.arcDirection;
  dc->state.arcDirection = dir;
  return previous;
}

int WINAPI GetArcDirection(HDC hdc) {
  const EntryCall entryCall("GetArcDirection", hdc);
  const DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.arcDirection : Fail(ERROR_INVALID_HANDLE, 0);
}
}
