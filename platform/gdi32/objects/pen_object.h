// A cosmetic or wide pen: the LOGPEN it draws as, and for ExtCreatePen's pens what was asked.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// ExtCreatePen's arguments, which GetObjectA reports as an EXTLOGPEN.
struct ExtendedPen {
  DWORD style = 0;  // type, style, end cap and join as passed
  DWORD width = 0;
  LOGBRUSH brush{};
  std::vector<DWORD> styleEntries;
};

struct PenObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Pen;
  LOGPEN logPen{};
  std::optional<ExtendedPen> extended;
  bool dcPen = false;  // the DC_PEN stock pen draws in the DC's pen colour

  UINT Style() const { return logPen.lopnStyle & PS_STYLE_MASK; }
  // Beyond any surface a width changes nothing.
  int Width() const { return int(std::min<long long>(logPen.lopnWidth.x, kMaxPenWidth)); }
  static constexpr int kMaxPenWidth = 1 << 16;
};

}  // namespace quenkar::layer
