// Rectangles, ellipses and rounded rectangles as one span per row, inside a half-open box.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

struct ShapeBox {
  enum class Kind { Rectangle, Ellipse, RoundRect };
  Kind kind = Kind::Rectangle;
  RECT box{};       // surface coordinates, half-open, may be empty
  int cornerW = 0;  // RoundRect's corner ellipse, clamped to the box
  int cornerH = 0;

  // The pixels of row y in the shape: [left, right], inclusive; false for none.
  bool Row(int y, int& left, int& right) const;
};

ShapeBox MakeShape(ShapeBox::Kind kind, const RECT& box, int cornerW = 0, int cornerH = 0);

}  // namespace quenkar::layer
