// A bitmap. Colour bitmaps keep 32-bit pixels whatever depth they were created with; monochrome
// ones keep one pixel a word too, 0x000000 or 0xFFFFFF, so that one set of drawing routines
// serves both. A DIB section keeps its program-visible bits beside the pixels.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/surface.h"
#include "platform/gdi32/objects/dib_section.h"
#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

// The depth of the screen and of every DC made from it.
inline constexpr int kScreenBitsPixel = 32;

struct BitmapObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Bitmap;
  Surface pixels;
  int bitsPixel = kScreenBitsPixel;  // the depth GetObjectA reports: 1 is monochrome
  HDC selectedInto = nullptr;
  bool ownedByImageList = false;    // image lists keep their strips; DeleteObject refuses them
  bool dibSection = false;          // device-independent: any DC takes it, whatever its depth
  std::unique_ptr<DibSection> dib;  // CreateDIBSection's: the bits and how they are packed

  // A 1-bit DIB section is no monochrome bitmap: its two colours come from its colour table.
  bool Monochrome() const { return bitsPixel == 1 && !dib; }
  // A device bitmap goes into a DC of its own depth, or any DC when monochrome.
  bool SelectableInto(int deviceBitsPixel) const {
    return dibSection || Monochrome() || bitsPixel == deviceBitsPixel;
  }
};

// The largest pixel store a bitmap may have, in bytes.
inline constexpr long long kMaxBitmapBytes = 1ll << 28;

// Whether width x height pixels (neither negative) fit kMaxBitmapBytes. Dividing instead of
// multiplying keeps sides of any size from overflowing before they are compared.
inline bool FitsBitmapLimit(long long width, long long height) {
  return height == 0 || width <= kMaxBitmapBytes / 4 / height;
}

}  // namespace quenkar::layer

namespace quenkar::layer {

// A new bitmap of the given nominal depth (1, 4, 8, 16, 24 or 32), from rows laid out as
// CreateBitmap takes them or zero-filled; an empty size gives the stock 1x1 bitmap.
HBITMAP NewBitmap(int width, int height, int bitsPixel, const void* bits);

// The bitmap's rows as CreateBitmap and GetBitmapBits lay them out: word-aligned, packed at
// its nominal depth, 4 and 8 bits indexing the device colours.
long long BitmapBytes(const BitmapObject& bitmap);
std::vector<BYTE> PackBitmap(const BitmapObject& bitmap);
void UnpackBitmap(BitmapObject& bitmap, const BYTE* bits);

}  // namespace quenkar::layer
