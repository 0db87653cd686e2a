// The image list object: equally sized images kept side by side in one colour strip and, with
// ILC_MASK, one monochrome mask strip. Cell i covers columns i * cx to (i + 1) * cx - 1.
#pragma once

#include <cstdint>

#include "platform/core/handle_table.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/win32/comctl32.h"

namespace quenkar::layer {

struct ImageList : HandleObject {
  static constexpr HandleKind kKind = HandleKind::ImageList;

  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  int count = 0;
  int capacity = 1;  // cells the strips hold
  int initial = 1;   // the capacity after creation, SetIconSize and removing everything
  int grow = 1;
  COLORREF bkColor = CLR_NONE;
  // Ordinary bitmaps that DeleteObject refuses, so that a caller may select them to copy from.
  HBITMAP image = nullptr;
  HBITMAP mask = nullptr;  // null without ILC_MASK

  bool HasMask() const { return mask != nullptr; }
  Surface& Pixels() const;
  Surface& MaskPixels() const;  // only with a mask
  bool Holds(int index) const { return index >= 0 && index < count; }
};

// The live image list named by `h`, or null.
ImageList* FindImageList(HIMAGELIST h);

// Removes every image and gives the strips their first size again, all black and opaque.
void EmptyList(ImageList& list);

// Room for `more` images after the last one, growing the strips by the grow step; false when
// the strips cannot grow that far.
bool MakeRoom(ImageList& list, int more);

// Cell `index` from the top-left `cx` x `cy` of `image` and `mask`, either of which may be null.
// Colour pixels are copied, monochrome ones are black and white; a colour mask counts white as
// transparent. Rows and columns past the source are black (opaque).
void StoreCell(ImageList& list, int index, const Surface* image, int left, const Surface* mask,
               bool maskMonochrome);

// The colour and mask of one pixel of a cell, the mask bit 0 for a list without a mask.
struct CellPixel {
  std::uint32_t color;
  bool transparent;
};
CellPixel CellAt(const ImageList& list, int index, int x, int y);

}  // namespace quenkar::layer
