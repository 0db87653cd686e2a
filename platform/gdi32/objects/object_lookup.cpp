#include "platform/gdi32/objects/object_lookup.h"

#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/gdi32/objects/palette_object.h"
#include "platform/gdi32/objects/pen_object.h"
#include "platform/gdi32/objects/region_object.h"

namespace quenkar::layer {

namespace {

GdiObject* AnyGdiObject(HGDIOBJ h, HandleKind* kind) {
  const HandleTable& handles = GetProcess().handles;
  const std::uint32_t value = HandleValue(h);
  const HandleKind found = handles.KindOf(value);
  if (kind) *kind = found;
  switch (found) {
    case HandleKind::Pen:
      return handles.Get<PenObject>(value);
    case HandleKind::Brush:
      return handles.Get<BrushObject>(value);
    case HandleKind::Font:
      return handles.Get<FontObject>(value);
    case HandleKind::Bitmap:
      return handles.Get<BitmapObject>(value);
    case HandleKind::Palette:
      return handles.Get<PaletteObject>(value);
    case HandleKind::Region:
      return handles.Get<RegionObject>(value);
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
  return held - Gdi().stockHandles < kGdiHandleQuota || Fail(ERROR_NO_SYSTEM_RESOURCES, false);
}

GdiObject* FindLiveGdiObject(HGDIOBJ h, HandleKind* kind) {
  GdiObject* object = AnyGdiObject(h, kind);
  return object && !object->deletePending ? object : nullptr;
}

void RetainSelection(HGDIOBJ h) {
  if (GdiObject* object = AnyGdiObject(h, nullptr)) ++object->selections;
}

void ReleaseSelection(HGDIOBJ h) {
  HandleKind kind = HandleKind::Free;
  GdiObject* object = AnyGdiObject(h, &kind);
  if (!object || object->selections == 0) return;
  if (--object->selections > 0) return;
  if (kind == HandleKind::Bitmap) static_cast<BitmapObject*>(object)->selectedInto = nullptr;
  if (object->deletePending) GetProcess().handles.Remove(HandleValue(h));
}

}  // namespace quenkar::layer
