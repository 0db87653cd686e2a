// A device bitmap's packed rows: CreateBitmap's input, GetBitmapBits and SetBitmapBits.
#include <algorithm>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/pixel_rows.h"

namespace quenkar::layer {

namespace {

// Rows are padded to 16-bit words: 3 pixels at 24 bits are 72 bits, and (72 + 15) / 16 * 2 = 10
// bytes. Widening before the multiplication keeps the bit count from overflowing an int.
long long RowBytes(const BitmapObject& bitmap) {
  return ((long long)bitmap.pixels.width * bitmap.bitsPixel + 15) / 16 * 2;
}

}  // namespace

long long BitmapBytes(const BitmapObject& bitmap) {
  return RowBytes(bitmap) * bitmap.pixels.height;
}

std::vector<BYTE> PackBitmap(const BitmapObject& bitmap) {
  const Surface& s = bitmap.pixels;
  const long long stride = RowBytes(bitmap);
  // The buffer starts zeroed, so padding bits that EncodeRow leaves alone read as zero.
  std::vector<BYTE> bits(std::size_t(BitmapBytes(bitmap)), 0);
  const RowFormat format{bitmap.bitsPixel, DeviceColors(bitmap.bitsPixel), {}};
  for (int y = 0; y < s.height; ++y) EncodeRow(s.Row(y), s.width, format, bits.data() + stride * y);
  return bits;
}

// No length is passed, so `bits` must hold all BitmapBytes(bitmap) bytes. SetBitmapBits meets this
// by always handing over a complete packed copy.
void UnpackBitmap(BitmapObject& bitmap, const BYTE* bits) {
  Surface& s = bitmap.pixels;
  const long long stride = RowBytes(bitmap);
  const RowFormat format{bitmap.bitsPixel, DeviceColors(bitmap.bitsPixel), {}};
  for (int y = 0; y < s.height; ++y) DecodeRow(bits + stride * y, format, s.Row(y), s.width);
}

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// With no buffer, the size the whole bitmap needs.
LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) try {
  const quenkar::layer::EntryCall entryCall("GetBitmapBits", hbit, cb, lpvBits);
  using namespace quenkar::layer;
  const BitmapObject* bitmap = FindLiveObject<BitmapObject>(hbit);
  if (!bitmap) return Fail(ERROR_INVALID_HANDLE, LONG{0});
  if (!lpvBits) return LONG(BitmapBytes(*bitmap));
  // This has to precede the cast to size_t below, which would turn a negative count into a huge
  // one and copy everything.
  if (cb <= 0) return 0;
  const std::vector<BYTE> bits = PackBitmap(*bitmap);
  // A short buffer gets the leading bytes, even if that ends in the middle of a row.
  const std::size_t n = std::min(bits.size(), std::size_t(cb));
  return CopyToCaller(lpvBits, bits.data(), n) ? LONG(n) : Fail(ERROR_NOACCESS, LONG{0});
} catch (...) {
  return FailForLackOfMemory(LONG{0});
}

// The first `cb` bytes replace the bitmap's; the rest stay as they were.
LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits) try {
  const quenkar::layer::EntryCall entryCall("SetBitmapBits", hbm, cb, pvBits);
  using namespace quenkar::layer;
  BitmapObject* bitmap = FindLiveObject<BitmapObject>(hbm);
  if (!bitmap) return Fail(ERROR_INVALID_HANDLE, LONG{0});
  if (bitmap->stock || !pvBits || cb == 0) return 0;
  // Packing the current pixels first is what preserves the tail. For an 8x2 monochrome bitmap, 4
  // bytes in all, cb = 2 replaces row 0, and row 1 is decoded again from its own bytes.
  std::vector<BYTE> bits = PackBitmap(*bitmap);
  const std::size_t n = std::min(bits.size(), std::size_t(cb));
  std::memcpy(bits.data(), pvBits, n);
  UnpackBitmap(*bitmap, bits.data());
  // The count returned is what was used, which is less than cb when the caller offered more than
  // the bitmap holds.
  return LONG(n);
} catch (...) {
  return FailForLackOfMemory(LONG{0});
}
}
