/*
 * Turns cubic Bézier curves and ellipse arcs into lists of whole-pixel points, sampled at equal
 * parameter steps with about one piece for every two pixels of estimated length. Both routines
 * append to the caller's list, so a sample that repeats the last point already there is dropped.
 */
#include "platform/gdi32/draw/curve_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenkar::layer {

namespace {

POINT Rounded(double x, double y) {
  // The limits of ±1e9 lie inside a 32-bit LONG, so the rounded value fits.
  const auto keep = [](double v) { return LONG(std::lround(std::clamp(v, -1e9, 1e9))); };
  return {keep(x), keep(y)};
}

void AppendDistinct(std::vector<POINT>& out, POINT p) {
  if (out.empty() || out.back().x != p.x || out.back().y != p.y) out.push_back(p);
}

// Pieces enough that none strays more than about a pixel from the curve.
int PiecesFor(double length) {
  // Length 9 gives ceil(4.5) = 5 pieces; length 0 still gives 1, which keeps the divisions by the
  // count valid.
  return int(std::clamp(std::ceil(length / 2.0), 1.0, 4096.0));
}

}  // namespace

void AppendBezier(std::vector<POINT>& out, POINT p0, POINT p1, POINT p2, POINT p3) {
  const auto distance = [](POINT a, POINT b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
  };
  const int pieces = PiecesFor(distance(p0, p1) + distance(p1, p2) + distance(p2, p3));
  for (int i = 1; i < pieces; ++i) {
    const double t = double(i) / pieces, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    AppendDistinct(out, Rounded(a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                a * p0.y + b * p1.y + c * p2.y + d * p3.y));
  }
  // Added without the repeat check, so even a curve shrunk to one pixel yields its end.
  out.push_back(p3);
}

POINT EllipseArc::At(double angle) const {
  const double c = std::cos(angle), s = std::sin(angle);
  const double d = std::hypot(ry * c, rx * s);
  // With rx 4, ry 2 and angle 0, d is 2 and t is 8 / 2 = 4.
  const double t = d > 0 ? rx * ry / d : 0;
  return Rounded(cx + t * c, cy - t * s);
}

double EllipseArc::AngleTo(double x, double y) const {
  return std::atan2(cy - y, x - cx);
}

void AppendArc(std::vector<POINT>& out, const EllipseArc& arc, double from, double sweep) {
  const int pieces = PiecesFor(std::abs(sweep) * std::max(arc.rx, arc.ry));
  for (int i = 0; i <= pieces; ++i) AppendDistinct(out, arc.At(from + sweep * i / pieces));
}

}  // namespace quenkar::layer
