// A brush, kept as the LOGBRUSH it was created from.
#pragma once

#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct BrushObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Brush;
  LOGBRUSH logBrush{};
  bool dcBrush = false;  // the DC_BRUSH stock brush paints in the DC's brush colour
};

}  // namespace quenkar::layer
