// SelectObject: pens, brushes and fonts into any DC; bitmaps into memory DCs only, and into one
// DC at a time.
#include "platform/core/call_trace.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

namespace {

// `object` is what `next` names: counted here without a second lookup.
template <class H>
HGDIOBJ Swap(H& slot, HGDIOBJ next, GdiObject& object) {
  const HGDIOBJ previous = slot;
  if (previous == next) return previous;  // the count stays as it is
  if (!object.stock) ++object.selections;
  slot = static_cast<H>(next);
  ReleaseSelection(previous);
  return previous;
}

HGDIOBJ SelectBitmap(DeviceContext& dc, BitmapObject& bitmap, HGDIOBJ h) {
  if (dc.type != DCType::Memory) return nullptr;
  if (dc.state.bitmap == h) return h;
  if (!bitmap.SelectableInto(kScreenBitsPixel)) return nullptr;
  if (!bitmap.stock) {
    if (bitmap.selectedInto && bitmap.selectedInto != dc.handle) return nullptr;
    bitmap.selectedInto = dc.handle;
  }
  return Swap(dc.state.bitmap, h, bitmap);
}

}  // namespace

}  // namespace quenkar::layer

extern "C" HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  const quenkar::layer::EntryCall entryCall("SelectObject", hdc, h);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  HandleKind kind = HandleKind::Free;
  GdiObject* object = FindLiveGdiObject(h, &kind);
  if (!dc || !object) return Fail(ERROR_INVALID_HANDLE, HGDIOBJ{});
  switch (kind) {
    case HandleKind::Pen:
      return Swap(dc->state.pen, h, *object);
    case HandleKind::Brush:
      return Swap(dc->state.brush, h, *object);
    case HandleKind::Font:
      return Swap(dc->state.font, h, *object);
    case HandleKind::Bitmap:
      return SelectBitmap(*dc, *static_cast<BitmapObject*>(object), h);
    default:
      return nullptr;  // palettes go through SelectPalette
  }
}
