// A cosmetic or wide pen, kept as the LOGPEN it was created from.
#pragma once

#include "platform/gdi32/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct PenObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Pen;
  LOGPEN logPen{};
  bool dcPen = false;  // the DC_PEN stock pen draws in the DC's pen colour

  UINT Style() const { return logPen.lopnStyle & PS_STYLE_MASK; }
  int Width() const { return logPen.lopnWidth.x < 0 ? -logPen.lopnWidth.x : logPen.lopnWidth.x; }
};

}  // namespace quenkar::layer
