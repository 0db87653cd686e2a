/*
 * Resolves handles to GDI objects, counts them against the quota and tracks how many DC states
 * hold each. FindLiveGdiObject hides an object whose deletion is pending. The selection functions
 * still reach it, so that the last release can take it out of the handle table.
 */
#include "platform/gdi32/objects/object_lookup.h"

#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/gdi_state.h"

namespace quenkar::layer {

namespace {

GdiObject* AnyGdiObject(HGDIOBJ h, HandleKind* kind) {
  HandleKind found = HandleKind::Free;
  HandleObject* object = GetProcess().handles.FindAny(HandleValue(h), found);
  if (kind) *kind = found;
  switch (found) {
    case HandleKind::Pen:
    case HandleKind::Brush:
    case HandleKind::Font:
    case HandleKind::Bitmap:
    case HandleKind::Palette:
    case HandleKind::Region:
      return static_cast<GdiObject*>(object);  // the objects of these kinds are all GDI objects
    default:
      return nullptr;
  }
}

}  // namespace

bool GdiHandleAvailable() {
  const HandleTable& handles = GetProcess().handles;
  std::size_t held = 0;
  for (HandleKind kind :
       {HandleKind::DeviceContext, HandleKind::Pen, HandleKind::Brush, HandleKind::Font,
        HandleKind::Bitmap, HandleKind::Region, HandleKind::Palette})
    held += handles.LiveCount(kind);
  // DCs count too, though AnyGdiObject refuses them. With 20 stock handles, 10019 held still leave
  // room for one more; 10020 do not.
  return held - Gdi().stockHandles < kGdiHandleQuota || Fail(ERROR_NO_SYSTEM_RESOURCES, false);
}

GdiObject* FindLiveGdiObject(HGDIOBJ h, HandleKind* kind) {
  GdiObject* object = AnyGdiObject(h, kind);
  return object && !object->deletePending ? object : nullptr;
}

// Stock objects are never deleted, so their selections need no counting.
void RetainSelection(HGDIOBJ h) {
  GdiObject* object = AnyGdiObject(h, nullptr);
  if (object && !object->stock) ++object->selections;
}

void ReleaseSelection(HGDIOBJ h) {
  HandleKind kind = HandleKind::Free;
  GdiObject* object = AnyGdiObject(h, &kind);
  if (!object || object->stock || object->selections == 0) return;
  if (--object->selections > 0) return;
  // DeleteObject refuses a bitmap while selectedInto is set, so the last release must clear it, or
  // the bitmap could not be deleted afterwards.
  if (kind == HandleKind::Bitmap) static_cast<BitmapObject*>(object)->selectedInto = nullptr;
  if (object->deletePending) GetProcess().handles.Remove(HandleValue(h));
}

}  // namespace quenkar::layer
