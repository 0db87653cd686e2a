// A pen made ready to draw on one canvas: colour resolved, style and width decided.
#pragma once

#include <cstdint>

#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

struct PenPaint {
  bool visible = false;   // PS_NULL or an invalid pen draws nothing
  int width = 1;          // 1 for cosmetic pens
  UINT style = PS_SOLID;  // dashes only for cosmetic pens
  bool insideFrame = false;
  std::uint32_t color = 0;
  std::uint32_t background = 0;
  bool opaqueGaps = true;
  int rop2 = R2_COPYPEN;

  static PenPaint For(const Canvas& canvas, HPEN pen);
  bool Wide() const { return width > 1; }
};

// Draws the segment from `from` up to but not including `to` (surface coordinates) for a
// cosmetic pen, or the whole stroke with round ends for a wide one. Grows `damage`.
void DrawSegment(Canvas& canvas, const PenPaint& pen, POINT from, POINT to, RECT& damage);

// Writes one pen pixel through the pen's mix, inside the clip.
void PlotPen(Canvas& canvas, const PenPaint& pen, int x, int y, std::uint32_t color);

}  // namespace quenkar::layer
