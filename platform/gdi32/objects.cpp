// GetObjectA, GetObjectType, DeleteObject and GetCurrentObject.
#include <algorithm>
#include <cstring>

#include "platform/gdi32/bitmap_object.h"
#include "platform/gdi32/brush_object.h"
#include "platform/gdi32/device_context.h"
#include "platform/gdi32/font_object.h"
#include "platform/gdi32/object_lookup.h"
#include "platform/gdi32/palette_object.h"
#include "platform/gdi32/pen_object.h"

namespace quenkar::layer {

namespace {

// Pens, brushes and fonts copy as much of their structure as the buffer takes.
int CopyPartial(const void* from, int size, int c, void* pv) {
  // A null buffer asks for the full size, whatever c is.
  if (!pv) return size;
  // A negative count must stop here, since as a size_t it would become enormous.
  if (c <= 0) return 0;
  const int n = std::min(c, size);
  std::memcpy(pv, from, std::size_t(n));
  return n;
}

int GetBitmapObject(const BitmapObject& bitmap, int c, void* pv) {
  constexpr int kSize = int(sizeof(BITMAP));
  if (!pv) return kSize;
  if (c < kSize) return 0;  // all or nothing
  BITMAP bm{};
  bm.bmType = 0;
  bm.bmWidth = bitmap.pixels.width;
  bm.bmHeight = bitmap.pixels.height;
  // Rows are rounded up to whole 16-bit words: 17 pixels at 1 bit give (17 + 15) / 16 * 2 = 4
  // bytes. This describes the nominal depth, not the 32-bit pixels the surface keeps.
  bm.bmWidthBytes = LONG(((long long)bm.bmWidth * bitmap.bitsPixel + 15) / 16 * 2);
  bm.bmPlanes = 1;
  bm.bmBitsPixel = WORD(bitmap.bitsPixel);
  bm.bmBits = nullptr;
  // Filling a local and copying it puts no alignment demand on the caller's buffer.
  std::memcpy(pv, &bm, sizeof bm);
  return kSize;
}

}  // namespace

}  // namespace quenkar::layer

extern "C" {

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  using namespace quenkar::layer;
  HandleKind kind = HandleKind::Free;
  // The static_casts below rely on the kind returned here; each case must cast to the type that
  // belongs to its kind.
  GdiObject* object = FindLiveGdiObject(h, &kind);
  if (!object) return 0;
  switch (kind) {
    case HandleKind::Pen:
      return CopyPartial(&static_cast<PenObject*>(object)->logPen, sizeof(LOGPEN), c, pv);
    case HandleKind::Brush:
      return CopyPartial(&static_cast<BrushObject*>(object)->logBrush, sizeof(LOGBRUSH), c, pv);
    case HandleKind::Font:
      return CopyPartial(&static_cast<FontObject*>(object)->logFont, sizeof(LOGFONTA), c, pv);
    case HandleKind::Bitmap:
      return GetBitmapObject(*static_cast<BitmapObject*>(object), c, pv);
    case HandleKind::Palette: {
      // A palette answers with its number of entries as one WORD, not with the colours, and like a
      // bitmap it refuses a buffer that is too small.
      const WORD entries = WORD(kDefaultPaletteColors.size());
      if (!pv) return sizeof entries;
      if (c < int(sizeof entries)) return 0;
      std::memcpy(pv, &entries, sizeof entries);
      return sizeof entries;
    }
    default:
      return 0;
  }
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  using namespace quenkar::layer;
  // DCs are recognised here first, as the switch below has no case for them and would return 0.
  if (const DeviceContext* dc = FindDC(static_cast<HDC>(h)))
    return dc->type == DCType::Memory ? OBJ_MEMDC : OBJ_DC;
  HandleKind kind = HandleKind::Free;
  if (!FindLiveGdiObject(h, &kind)) return 0;
  switch (kind) {
    case HandleKind::Pen:
      return OBJ_PEN;
    case HandleKind::Brush:
      return OBJ_BRUSH;
    case HandleKind::Font:
      return OBJ_FONT;
    case HandleKind::Bitmap:
      return OBJ_BITMAP;
    case HandleKind::Palette:
      return OBJ_PAL;
    default:
      return 0;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  using namespace quenkar::layer;
  HandleKind kind = HandleKind::Free;
  GdiObject* object = FindLiveGdiObject(ho, &kind);
  if (!object) return FALSE;
  // Deleting a stock object reports success but leaves it in place, so programs may delete
  // whatever handle they were given.
  if (object->stock) return TRUE;
  if (kind == HandleKind::Bitmap) {
    const auto* bitmap = static_cast<BitmapObject*>(object);
    // Unlike pens, brushes and fonts, a selected bitmap is refused outright instead of being
    // marked for later deletion.
    if (bitmap->selectedInto || bitmap->ownedByImageList) return FALSE;
  }
  if (object->selections > 0) {
    object->deletePending = true;  // dies when the last DC lets go
    return TRUE;
  }
  // Stock, selected and refused objects have all returned by now. `object` must not be used after
  // this removal.
  GetProcess().handles.Remove(HandleValue(ho));
  return TRUE;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  using namespace quenkar::layer;
  const DeviceContext* dc = FindDC(hdc);
  if (!dc) return nullptr;
  // These are the handles the DC's state holds; no selection count changes. An unknown type gives
  // null, just as an unknown DC does.
  switch (type) {
    case OBJ_PEN:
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
