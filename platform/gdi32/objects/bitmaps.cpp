// CreateBitmap, CreateBitmapIndirect and CreateCompatibleBitmap.
#include <memory>
#include <new>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/stock_objects.h"

namespace quenkar::layer {

namespace {

// Windows rounds a depth up to the next one it has; beyond 32 there is none.
int DeviceDepth(long long bitsPixel) {
  // 3 becomes 4 and 17 becomes 24, while 33 gives 0. Anything below 1 also comes out as 1, so
  // callers must rule out zero themselves.
  for (int depth : {1, 4, 8, 16, 24, 32})
    if (bitsPixel <= depth) return depth;
  return 0;
}

}  // namespace

HBITMAP NewBitmap(int width, int height, int bitsPixel, const void* bits) {
  // Comparing with the rounded depth admits only the exact depths: 0 rounds to 1 and 33 to 0, so
  // both are refused.
  if (width < 0 || height < 0 || DeviceDepth(bitsPixel) != bitsPixel) return nullptr;
  if (width == 0 || height == 0) return DefaultBitmap();
  // The limit is 2^26 pixels at four bytes each, whatever the nominal depth: 8192 x 8192 just
  // fits, 8193 x 8192 does not.
  if (!FitsBitmapLimit(width, height)) return Fail(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
  if (!GdiHandleAvailable()) return nullptr;  // before the pixels are paid for
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->bitsPixel = bitsPixel;
  try {
    bitmap->pixels = Surface(width, height, 0);
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
  }
  // Without bits the surface keeps its zero fill. Decoding comes before the handle exists, so a
  // failure here leaves nothing to undo in the handle table.
  if (bits) UnpackBitmap(*bitmap, static_cast<const BYTE*>(bits));
  return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits) try {
  const quenkar::layer::EntryCall entryCall("CreateBitmap", nWidth, nHeight, nPlanes, nBitCount,
                                            lpBits);
  using namespace quenkar::layer;
  // No planes is no bitmap at all, as an empty size is: the stock one.
  if (nPlanes == 0 && nWidth >= 0 && nHeight >= 0) return DefaultBitmap();
  // Planes or bits per pixel may exceed one, but not both. Four planes of 1 bit count as depth 4.
  if (nBitCount == 0 || (nPlanes > 1 && nBitCount > 1) || nPlanes > 32) return nullptr;
  // The product is taken in long long because nBitCount can be any UINT value.
  const int depth = DeviceDepth((long long)nPlanes * nBitCount);
  return depth ? NewBitmap(nWidth, nHeight, depth, lpBits) : nullptr;
} catch (...) {
  return FailForLackOfMemory(HBITMAP{});
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm) try {
  const quenkar::layer::EntryCall entryCall("CreateBitmapIndirect", pbm);
  if (!pbm) return nullptr;
  // bmWidthBytes and bmType are not consulted: the rows are read with the word-aligned stride that
  // follows from width and depth.
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
} catch (...) {
  return FailForLackOfMemory(HBITMAP{});
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) try {
  const quenkar::layer::EntryCall entryCall("CreateCompatibleBitmap", hdc, cx, cy);
  using namespace quenkar::layer;
  const DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  int bitsPixel = 32;
  // A memory DC passes on the depth of its selected bitmap, so one holding a monochrome bitmap
  // yields another monochrome one. Other DCs give 32 bits.
  if (dc->type == DCType::Memory)
    if (const BitmapObject* selected = SelectedObject<BitmapObject>(dc->state.bitmap))
      bitsPixel = selected->bitsPixel;
  return NewBitmap(cx, cy, bitsPixel, nullptr);
} catch (...) {
  return FailForLackOfMemory(HBITMAP{});
}
}
