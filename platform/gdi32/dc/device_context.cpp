#include "platform/gdi32/dc/device_context.h"

#include <memory>

#include "platform/core/process.h"
#include "platform/gdi32/dc/clip_region.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/stock_objects.h"

namespace quenkar::layer {

void ClipToSurface(Canvas& canvas, std::vector<RECT>& clip, Surface& surface) {
  clip.assign(1, RECT{0, 0, surface.width, surface.height});
  if (surface.width <= 0 || surface.height <= 0) clip.clear();
  canvas.surface = &surface;
  canvas.clip = &clip;
  canvas.clipBounds = clip.empty() ? RECT{0, 0, 0, 0} : clip.front();
}

DeviceContext* FindDC(HDC hdc) {
  return GetProcess().handles.Get<DeviceContext>(HandleValue(hdc));
}

void RetainSelections(const DCAttributes& a) {
  for (HGDIOBJ h :
       {HGDIOBJ(a.pen), HGDIOBJ(a.brush), HGDIOBJ(a.font), HGDIOBJ(a.bitmap), HGDIOBJ(a.palette)})
    if (h) RetainSelection(h);
}

void ReleaseSelections(const DCAttributes& a) {
  for (HGDIOBJ h :
       {HGDIOBJ(a.pen), HGDIOBJ(a.brush), HGDIOBJ(a.font), HGDIOBJ(a.bitmap), HGDIOBJ(a.palette)})
    if (h) ReleaseSelection(h);
}

DeviceContext* CreateDC(DCType type) {
  EnsureStockObjects();
  if (!GdiHandleAvailable()) return nullptr;
  auto object = std::make_unique<DeviceContext>();
  DeviceContext* dc = object.get();
  const std::uint32_t value = GetProcess().handles.Add(std::move(object));
  if (!value) return Fail(ERROR_NO_SYSTEM_RESOURCES, nullptr);
  dc->handle = MakeHandle<HDC>(value);
  dc->type = type;
  dc->state.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
  dc->state.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
  dc->state.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
  dc->state.palette = static_cast<HPALETTE>(StockObject(DEFAULT_PALETTE));
  if (type == DCType::Memory) dc->state.bitmap = DefaultBitmap();  // stock: shared by all
  RetainSelections(dc->state);
  return dc;
}

void DestroyDC(DeviceContext& dc) {
  const HDC handle = dc.handle;
  const std::vector<DCAttributes> saved = std::move(dc.saved);
  const DCAttributes state = dc.state;
  GetProcess().handles.Remove(HandleValue(handle));  // the DC dies here
  for (const DCAttributes& s : saved) ReleaseSelections(s);
  ReleaseSelections(state);
}

bool ResolveCanvas(DeviceContext& dc, Canvas& canvas) {
  canvas = Canvas{};
  canvas.dc = &dc;
  switch (dc.type) {
    case DCType::Memory: {
      BitmapObject* bitmap = SelectedObject<BitmapObject>(dc.state.bitmap);
      if (!bitmap) return false;
      ClipToSurface(canvas, dc.clip, bitmap->pixels);
      canvas.monochrome = bitmap->Monochrome();
      break;
    }
    case DCType::Screen:
    case DCType::Window:
      if (!dc.target || !dc.target->Resolve(dc, canvas)) return false;
      break;
  }
  canvas.deviceOrigin = canvas.origin;
  ApplyClipRegion(dc, canvas, dc.clip);
  return true;
}

void AddDamage(const Canvas& canvas, const RECT& bounds) {
  if (!canvas.damage || IsEmpty(bounds)) return;
  canvas.damage->Add(bounds);
  // Many small pieces cost more to track than to present together.
  constexpr std::size_t kMaxPieces = 32;
  if (canvas.damage->Rects().size() > kMaxPieces) {
    const RECT all = canvas.damage->Bounds();
    canvas.damage->Clear();
    canvas.damage->Add(all);
  }
}

}  // namespace quenkar::layer
