// Device-independent bitmaps: uncompressed 1, 4, 8, 16, 24 and 32-bit rows (16 and 32 bits
// with BI_BITFIELDS masks too) in and out of surfaces.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "platform/gdi32/objects/pixel_rows.h"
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
  ChannelMasks masks;    // BI_BITFIELDS only
};

// False for headers this layer cannot read: compressed, odd depths, unusable masks, absurd
// sizes. The masks of BI_BITFIELDS are the three DWORDs after the 40 bytes of a
// BITMAPINFOHEADER, inside the larger headers.
bool ReadDibLayout(const BITMAPINFO& info, DibLayout& layout);

// The colour table after the header as surface pixels. `usage` says whether it holds RGBQUADs
// or indices into the palette (resolved here, once).
std::vector<std::uint32_t> DibColorTable(const BITMAPINFO& info, const DibLayout& layout,
                                         UINT usage);

// Unpacks DIB rows into a top-down surface of 0x00RRGGBB pixels (32-bit rows keep their fourth
// byte). `usage` says whether the colour table holds RGBQUADs or palette indices.
Surface UnpackDib(const BITMAPINFO& info, const DibLayout& layout, const void* bits, UINT usage);

}  // namespace quenkar::layer
