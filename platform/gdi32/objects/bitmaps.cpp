// CreateBitmap, CreateBitmapIndirect and CreateCompatibleBitmap.
#include <memory>

#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/stock_objects.h"

namespace quenkar::layer {

namespace {

// Bytes of one row in the word-aligned layout CreateBitmap and GetObjectA use.
long long RowBytes(int width, int bitsPixel) {
  return (((long long)width * bitsPixel + 15) / 16) * 2;
}

bool SupportedDepth(int bitsPixel) {
  return bitsPixel == 1 || bitsPixel == 4 || bitsPixel == 8 || bitsPixel == 16 || bitsPixel == 24 ||
         bitsPixel == 32;
}

void ReadRows(BitmapObject& bitmap, const BYTE* bits) {
  Surface& s = bitmap.pixels;
  const long long stride = RowBytes(s.width, bitmap.bitsPixel);
  for (int y = 0; y < s.height; ++y) {
    const BYTE* row = bits + stride * y;
    std::uint32_t* out = s.Row(y);
    for (int x = 0; x < s.width; ++x) {
      switch (bitmap.bitsPixel) {
        case 1:
          out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? 0x00FFFFFF : 0;
          break;
        case 16: {
          const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);  // 5-5-5
          const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
          out[x] = ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
          break;
        }
        case 24:
          out[x] = std::uint32_t(row[3 * x]) | std::uint32_t(row[3 * x + 1]) << 8 |
                   std::uint32_t(row[3 * x + 2]) << 16;
          break;
        default:
          out[x] = std::uint32_t(row[4 * x]) | std::uint32_t(row[4 * x + 1]) << 8 |
                   std::uint32_t(row[4 * x + 2]) << 16 | std::uint32_t(row[4 * x + 3]) << 24;
          break;
      }
    }
  }
}

}  // namespace

HBITMAP NewBitmap(int width, int height, int bitsPixel, const void* bits) {
  if (width < 0 || height < 0 || !SupportedDepth(bitsPixel)) return nullptr;
  if (width == 0 || height == 0) return DefaultBitmap();
  if ((long long)width * height * 4 > kMaxBitmapBytes) return nullptr;
  // Indexed colour rows would need the device palette; nothing here provides them.
  if (bits && (bitsPixel == 4 || bitsPixel == 8)) return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->bitsPixel = bitsPixel;
  bitmap->pixels = Surface(width, height, 0);
  if (bits) ReadRows(*bitmap, static_cast<const BYTE*>(bits));
  return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

}  // namespace quenkar::layer

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits) {
  if (nPlanes == 0 || nBitCount == 0 || (nPlanes > 1 && nBitCount > 1) || nPlanes > 32)
    return nullptr;
  return quenkar::layer::NewBitmap(nWidth, nHeight, int(nPlanes * nBitCount), lpBits);
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm) {
  if (!pbm) return nullptr;
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  using namespace quenkar::layer;
  const DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  int bitsPixel = 32;
  if (dc->type == DCType::Memory)
    if (const BitmapObject* selected = SelectedObject<BitmapObject>(dc->state.bitmap))
      bitsPixel = selected->bitsPixel;
  return NewBitmap(cx, cy, bitsPixel, nullptr);
}
}
