// GetObjectA, GetObjectType, DeleteObject and GetCurrentObject.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/palette_object.h"
#include "platform/gdi32/objects/pen_object.h"

namespace quenkar::layer {

namespace {

// Brushes and fonts copy as much of their structure as the buffer takes.
int CopyPartial(const void* from, int size, int c, void* pv) {
  if (!pv) return size;
  if (c <= 0) return 0;
  const int n = std::min(c, size);
  return CopyToCaller(pv, from, std::size_t(n)) ? n : Fail(ERROR_NOACCESS, 0);
}

// Pens, bitmaps and palettes are all or nothing: a buffer smaller than the structure gets none.
int CopyWhole(const void* from, int size, int c, void* pv) {
  if (!pv) return size;
  if (c < size) return 0;
  return CopyToCaller(pv, from, std::size_t(size)) ? size : Fail(ERROR_NOACCESS, 0);
}

// An EXTLOGPEN ends in as many style entries as the pen has.
int GetExtendedPen(const ExtendedPen& pen, int c, void* pv) {
  const std::size_t header = offsetof(EXTLOGPEN, elpStyleEntry);
  std::vector<std::byte> bytes(header + pen.styleEntries.size() * sizeof(DWORD));
  EXTLOGPEN head{pen.style,
                 pen.width,
                 pen.brush.lbStyle,
                 pen.brush.lbColor,
                 pen.brush.lbHatch,
                 DWORD(pen.styleEntries.size()),
                 {}};
  std::memcpy(bytes.data(), &head, header);
  if (!pen.styleEntries.empty())
    std::memcpy(bytes.data() + header, pen.styleEntries.data(), bytes.size() - header);
  return CopyWhole(bytes.data(), int(bytes.size()), c, pv);
}

int GetPen(const PenObject& pen, int c, void* pv) {
  if (pen.extended) return GetExtendedPen(*pen.extended, c, pv);
  return CopyWhole(&pen.logPen, sizeof(LOGPEN), c, pv);
}

// A DIB section reports its DWORD-aligned rows and where its bits are; a device bitmap has
// word-aligned rows and no bits to show.
int GetBitmapObject(const BitmapObject& bitmap, int c, void* pv) {
  DIBSECTION ds{};
  BITMAP& bm = ds.dsBm;
  bm.bmType = 0;
  bm.bmWidth = bitmap.pixels.width;
  bm.bmHeight = bitmap.pixels.height;
  bm.bmWidthBytes = LONG(((long long)bm.bmWidth * bitmap.bitsPixel + 15) / 16 * 2);
  bm.bmPlanes = 1;
  bm.bmBitsPixel = WORD(bitmap.bitsPixel);
  bm.bmBits = nullptr;
  if (!bitmap.dib) return CopyWhole(&bm, sizeof bm, c, pv);
  const DibSection& dib = *bitmap.dib;
  bm.bmWidthBytes = LONG(dib.stride);
  bm.bmBits = dib.bits;
  // Asked for less than a DIBSECTION (or for the size), a DIB section answers as a BITMAP.
  if (!pv || c < int(sizeof ds)) return CopyWhole(&bm, sizeof bm, c, pv);
  ds.dsBmih = dib.header;
  ds.dsBitfields[0] = dib.bitfields.red;
  ds.dsBitfields[1] = dib.bitfields.green;
  ds.dsBitfields[2] = dib.bitfields.blue;
  return CopyWhole(&ds, sizeof ds, c, pv);
}

int GetPalette(int c, void* pv) {
  const WORD entries = WORD(kDefaultPaletteColors.size());
  return CopyWhole(&entries, sizeof entries, c, pv);
}

}  // namespace

}  // namespace quenkar::layer

extern "C" {

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  const quenkar::layer::EntryCall entryCall("GetObjectA", h, c, pv);
  using namespace quenkar::layer;
  HandleKind kind = HandleKind::Free;
  GdiObject* object = FindLiveGdiObject(h, &kind);
  if (!object) return 0;
  // Windows probes the buffer before it writes: an address that is no address, or one off the
  // 4-byte boundary the documentation asks for, fails.
  if (pv && (IsIntegerAddress(pv) || reinterpret_cast<std::uintptr_t>(pv) % 4 != 0))
    return Fail(ERROR_NOACCESS, 0);
  switch (kind) {
    case HandleKind::Pen:
      return GetPen(*static_cast<PenObject*>(object), c, pv);
    case HandleKind::Brush:
      return CopyPartial(&static_cast<BrushObject*>(object)->logBrush, sizeof(LOGBRUSH), c, pv);
    case HandleKind::Font:
      return CopyPartial(&static_cast<FontObject*>(object)->logFont, sizeof(LOGFONTA), c, pv);
    case HandleKind::Bitmap:
      return GetBitmapObject(*static_cast<BitmapObject*>(object), c, pv);
    case HandleKind::Palette:
      return GetPalette(c, pv);
    default:
      return 0;
  }
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  const quenkar::layer::EntryCall entryCall("GetObjectType", h);
  using namespace quenkar::layer;
  if (const DeviceContext* dc = FindDC(static_cast<HDC>(h)))
    return dc->type == DCType::Memory ? OBJ_MEMDC : OBJ_DC;
  HandleKind kind = HandleKind::Free;
  const GdiObject* object = FindLiveGdiObject(h, &kind);
  if (!object) return Fail(ERROR_INVALID_HANDLE, DWORD{0});
  switch (kind) {
    case HandleKind::Pen:
      return static_cast<const PenObject*>(object)->extended ? OBJ_EXTPEN : OBJ_PEN;
    case HandleKind::Brush:
      return OBJ_BRUSH;
    case HandleKind::Font:
      return OBJ_FONT;
    case HandleKind::Bitmap:
      return OBJ_BITMAP;
    case HandleKind::Palette:
      return OBJ_PAL;
    case HandleKind::Region:
      return OBJ_REGION;
    default:
      return 0;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  const quenkar::layer::EntryCall entryCall("DeleteObject", ho);
  using namespace quenkar::layer;
  HandleKind kind = HandleKind::Free;
  GdiObject* object = FindLiveGdiObject(ho, &kind);
  if (!object) return FALSE;
  if (object->stock) return TRUE;
  if (kind == HandleKind::Bitmap) {
    const auto* bitmap = static_cast<BitmapObject*>(object);
    if (bitmap->selectedInto || bitmap->ownedByImageList) return FALSE;
  }
  if (object->selections > 0) {
    object->deletePending = true;  // dies when the last DC lets go
    return TRUE;
  }
  std::unique_ptr<HandleObject> gone = GetProcess().handles.Remove(HandleValue(ho));
  if (kind == HandleKind::Brush) Gdi().spareBrush.reset(static_cast<BrushObject*>(gone.release()));
  return TRUE;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  const quenkar::layer::EntryCall entryCall("GetCurrentObject", hdc, type);
  using namespace quenkar::layer;
  const DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:  // one pen slot holds either kind
      return dc->state.pen;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_PAL:
      return dc->state.palette;
    case OBJ_FONT:
      return dc->state.font;
    case OBJ_BITMAP:
      return dc->state.bitmap;
    default:
      return nullptr;
  }
}
}
