// Raster operations from a source rectangle to a destination rectangle: BitBlt, StretchBlt,
// PatBlt and the DIB calls all come here.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

// Pixels a blit reads: a DC's canvas, or a DIB unpacked by the caller.
struct BlitSource {
  const Surface* surface = nullptr;
  bool monochrome = false;
  POINT origin{0, 0};
  const Mapping* mapping = nullptr;  // a DC's, when it scales (see Canvas)
  std::vector<RECT> clip;            // surface coordinates
  RECT clipBounds{0, 0, 0, 0};
  std::uint32_t background = 0;  // the source DC's background colour, for colour to monochrome
};

// The source side of a DC; false when the DC draws nowhere.
bool SourceOf(DeviceContext& dc, BlitSource& source);

// Logical rectangles of both sides; negative sizes mirror where their signs differ.
struct BlitRect {
  long long x = 0, y = 0, w = 0, h = 0;
};

// Applies `rop` to the destination rectangle; `source` may be null when the operation does not
// read it. Returns FALSE when the operation needs a source and there is none.
BOOL Blit(DeviceContext& dst, const BlitRect& to, const BlitSource* source, const BlitRect& from,
          DWORD rop);

}  // namespace quenkar::layer
