/*
 * Works out which columns of a row a rectangle, ellipse or rounded rectangle covers. MakeShape
 * settles the kind and corner sizes, and Row then answers for one row at a time, taking ellipses
 * and rounded corners from the same exact integer test.
 */
#include "platform/gdi32/draw/shape_spans.h"

#include <algorithm>
#include <cmath>

#include "platform/core/geometry.h"

namespace quenkar::layer {

namespace {

// The test multiplies four lengths: sides of 65536 already give 2^64, too much for 64 bits.
__extension__ typedef __int128 Int128;

// Half the widest span of an ellipse of size w x h at row j (0-based), in doubled units
// around the centre: pixel x is inside when |2x - (w - 1)| <= the result.
long long EllipseReach(long long w, long long h, long long j) {
  const long long a = w - 1, b = h - 1;
  if (b == 0) return a;
  const long long y = 2 * j - b;  // doubled offset from the centre row
  const Int128 rhs = Int128(a) * a * (Int128(b) * b - Int128(y) * y);
  const auto inside = [&](long long x) {
    if (x <= 1) return true;
    const Int128 d = x - 1;
    return d * d * (Int128(b) * b) <= rhs;
  };
  // Only a first guess in floating point; the loops below settle it with integers.
  const double estimate = std::sqrt(double(rhs) / (double(b) * double(b)));
  long long x = std::min<long long>(a, (long long)estimate + 1);
  if ((a - x) % 2) --x;  // same parity as a
  while (x + 2 <= a && inside(x + 2)) x += 2;
  while (x > 1 && !inside(x)) x -= 2;
  // In a 5 x 5 ellipse row 0 has reach 0, one pixel, and row 1 reach 4, the full width.
  return std::max<long long>(x, a % 2);
}

}  // namespace

ShapeBox MakeShape(ShapeBox::Kind kind, const RECT& box, int cornerW, int cornerH) {
  ShapeBox shape;
  shape.kind = kind;
  shape.box = box;
  if (kind == ShapeBox::Kind::RoundRect) {
    // The inner max keeps the upper limit from falling below 0, as std::clamp requires.
    shape.cornerW = std::clamp<int>(cornerW, 0, std::max<LONG>(Width(box), 0));
    shape.cornerH = std::clamp<int>(cornerH, 0, std::max<LONG>(Height(box), 0));
    if (shape.cornerW == 0 || shape.cornerH == 0) shape.kind = ShapeBox::Kind::Rectangle;
  }
  return shape;
}

// Both columns are inclusive, and they are left untouched when the result is false.
bool ShapeBox::Row(int y, int& left, int& right) const {
  if (IsEmpty(box) || y < box.top || y >= box.bottom) return false;
  const long long w = Width(box), h = Height(box);
  switch (kind) {
    case Kind::Rectangle:
      left = box.left;
      right = box.right - 1;
      return true;
    case Kind::Ellipse: {
      const long long reach = EllipseReach(w, h, y - box.top);
      left = int((box.left + box.right - 1 - reach) / 2);
      right = int((box.left + box.right - 1 + reach) / 2);
      return true;
    }
    case Kind::RoundRect: {
      // With cornerH 5 the top rows use ellipse rows 0 and 1, the bottom ones 3 and 4; rows
      // between have no inset.
      const int half = cornerH / 2;
      const int fromTop = y - box.top, fromBottom = box.bottom - 1 - y;
      int j = -1;
      if (fromTop < half)
        j = fromTop;
      else if (fromBottom < half)
        j = cornerH - 1 - fromBottom;
      int inset = 0;
      if (j >= 0) {
        const long long reach = EllipseReach(cornerW, cornerH, j);
        inset = int((cornerW - 1 - reach) / 2);
      }
      left = box.left + inset;
      right = box.right - 1 - inset;
      return true;
    }
  }
  return false;
}

}  // namespace quenkar::layer
