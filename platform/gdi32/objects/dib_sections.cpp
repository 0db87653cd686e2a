// CreateDIBSection: a bitmap whose bits the program holds a pointer to.
#include <algorithm>
#include <memory>
#include <new>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/dib.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

namespace {

// A header this layer cannot read only because of its size, which would be real memory on
// Windows: a shortage there, not a bad parameter.
bool TooLarge(const BITMAPINFOHEADER& header) {
  const long long rows = header.biHeight < 0 ? -(long long)header.biHeight : header.biHeight;
  return header.biWidth > 0 && rows > 0 && !FitsBitmapLimit(header.biWidth, rows);
}

// The header GetObjectA hands back in DIBSECTION: the program's first 40 bytes, the image's
// size filled in.
BITMAPINFOHEADER ReportedHeader(const BITMAPINFOHEADER& given, const DibLayout& layout) {
  BITMAPINFOHEADER header = given;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biSizeImage = DWORD(layout.stride * layout.height);
  return header;
}

std::unique_ptr<DibSection> NewDib(const BITMAPINFO& info, const DibLayout& layout, UINT usage) {
  auto dib = std::make_unique<DibSection>();
  dib->header = ReportedHeader(info.bmiHeader, layout);
  dib->bitfields = layout.masks.None() ? DefaultMasks(layout.bitsPixel) : layout.masks;
  dib->colors = DibColorTable(info, layout, usage);
  dib->format = RowFormat{layout.bitsPixel, dib->colors, layout.masks};
  dib->stride = layout.stride;
  dib->bottomUp = layout.bottomUp;
  return dib;
}

// Memory of a section's own: the copies a sync compares against, and the bits themselves
// unless the surface holds them.
void AllocateBits(DibSection& dib, const DibLayout& layout) {
  if (dib.sharedWithSurface) return;
  const std::size_t bytes = std::size_t(layout.stride) * std::size_t(layout.height);
  dib.storage.reset(new BYTE[bytes]());
  dib.bits = dib.storage.get();
  dib.lastSeen.reset(new BYTE[bytes]());
  dib.decoded.resize(std::size_t(layout.width));
  if (layout.bitsPixel != 32 || !layout.masks.None())
    dib.shown.resize(std::size_t(layout.width) * std::size_t(layout.height));
}

// A 32-bit top-down BI_RGB section's bits are surface pixels row for row, so the surface takes
// them as its memory. No one but GDI and the program reads them: no reads to wait for.
class SectionPixels final : public LentPixels {
 public:
  SectionPixels(std::unique_ptr<std::uint32_t[]> memory, std::size_t count)
      : LentPixels(memory.get(), count), memory_(std::move(memory)) {}

 private:
  void WaitForReads() override { MarkRead(); }
  std::unique_ptr<std::uint32_t[]> memory_;
};

Surface SharedSurface(int width, int height) {
  const std::size_t count = std::size_t(width) * std::size_t(height);
  std::unique_ptr<std::uint32_t[]> memory(new std::uint32_t[count]());
  Surface surface;
  surface.width = width;
  surface.height = height;
  surface.pixels = PixelBuffer(std::make_shared<SectionPixels>(std::move(memory), count), count);
  return surface;
}

HBITMAP NewDibSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section) {
  if (!info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
    return Fail(ERROR_INVALID_PARAMETER, HBITMAP{});
  // Memory GDI allocates is all there is: no file-mapping object exists to take bits from.
  if (section) return Fail(ERROR_INVALID_PARAMETER, HBITMAP{});
  DibLayout layout;
  if (!ReadDibLayout(*info, layout))
    return Fail(TooLarge(info->bmiHeader) ? ERROR_NOT_ENOUGH_MEMORY : ERROR_INVALID_PARAMETER,
                HBITMAP{});
  // Palette indices are resolved through the DC's palette once, now.
  if (usage == DIB_PAL_COLORS && !FindDC(hdc)) return Fail(ERROR_INVALID_PARAMETER, HBITMAP{});
  if (!GdiHandleAvailable()) return nullptr;  // before the pixels are paid for
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->bitsPixel = layout.bitsPixel;
  bitmap->dibSection = true;
  bitmap->dib = NewDib(*info, layout, usage);
  DibSection& dib = *bitmap->dib;
  dib.sharedWithSurface = layout.bitsPixel == 32 && layout.masks.None() && !layout.bottomUp;
  if (dib.sharedWithSurface) {
    bitmap->pixels = SharedSurface(layout.width, layout.height);
    dib.bits = reinterpret_cast<BYTE*>(bitmap->pixels.pixels.data());
  } else {
    bitmap->pixels = Surface(layout.width, layout.height, 0);
  }
  AllocateBits(dib, layout);
  DecodeDibSection(*bitmap);
  BYTE* start = dib.bits;
  Gdi().dibSectionsInUse.reserve(kGdiHandleQuota);
  const auto handle = static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
  if (!handle) return nullptr;
  dib.handle = handle;
  if (bits) *bits = start;
  return handle;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                HANDLE hSection, DWORD offset) try {
  const quenkar::layer::EntryCall entryCall("CreateDIBSection", hdc, pbmi, usage, ppvBits, hSection,
                                            offset);
  using namespace quenkar::layer;
  if (ppvBits) {
    void* none = nullptr;
    if (!CopyToCaller(ppvBits, &none, sizeof none)) return Fail(ERROR_NOACCESS, HBITMAP{});
  }
  return NewDibSection(hdc, pbmi, usage, ppvBits, hSection);
} catch (...) {
  return FailForLackOfMemory(HBITMAP{});
}
}
