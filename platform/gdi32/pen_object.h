// A cosmetic or wide pen, kept as the LOGPEN it was created from.
#pragma once

#include <algorithm>

#include "platform/gdi32/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct PenObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Pen;
  LOGPEN logPen{};
  bool dcPen = false;  // the DC_PEN stock pen draws in the DC's pen colour

  UINT Style() const { return logPen.lopnStyle & PS_STYLE_MASK; }
  // Negative widths count as their size; beyond any surface a width changes nothing.
  int Width() const {
    const long long w = logPen.lopnWidth.x;
    return int(std::min<long long>(w < 0 ? -w : w, kMaxPenWidth));
  }
  static constexpr int kMaxPenWidth = 1 << 16;
};

}  // namespace quenkar::layer
