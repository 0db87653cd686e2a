// Device-independent bitmaps: uncompressed 1, 4, 8, 24 and 32-bit rows in and out of surfaces.
#pragma once

#include <cstdint>

#include "platform/core/surface.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// Validated shape of a DIB header.
struct DibLayout {
  int width = 0;
  int height = 0;  // rows, always positive
  bool bottomUp = true;
  int bitsPixel = 0;
  long long stride = 0;  // bytes a row, DWORD-aligned
  int colors = 0;        // entries of the colour table
};

// False for headers this layer cannot read: compressed, odd depths, absurd sizes.
bool ReadDibLayout(const BITMAPINFOHEADER& header, DibLayout& layout);

// Unpacks DIB rows into a top-down surface of 0x00RRGGBB pixels (32-bit rows keep their fourth
// byte). `usage` says whether the colour table holds RGBQUADs or palette indices.
Surface UnpackDib(const BITMAPINFO& info, const DibLayout& layout, const void* bits, UINT usage);

}  // namespace quenkar::layer
