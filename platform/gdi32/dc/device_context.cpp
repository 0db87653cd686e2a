/*
 * Creates and retires device contexts and works out where they draw. CreateDC puts a new or reused
 * object in the handle table with stock objects selected; RemoveDC takes it out and gives up its
 * selections. Before drawing, ResolveCanvas finds the surface for the DC's type, then adds the
 * mapping and the clip region, and AddDamage records afterwards what changed. The canvas points
 * into the DC, so it must not outlive it.
 */
#include "platform/gdi32/dc/device_context.h"

#include <algorithm>
#include <memory>

#include "platform/core/process.h"
#include "platform/gdi32/dc/clip_region.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/stock_objects.h"

namespace quenkar::layer {

void ClipToSurface(Canvas& canvas, std::vector<RECT>& clip, Surface& surface) {
  clip.assign(1, RECT{0, 0, surface.width, surface.height});
  // A surface without area gets no rectangle at all, so that Canvas::Empty, which looks at the
  // list, reports it as empty.
  if (surface.width <= 0 || surface.height <= 0) clip.clear();
  canvas.surface = &surface;
  canvas.clip = &clip;
  canvas.clipBounds = clip.empty() ? RECT{0, 0, 0, 0} : clip.front();
}

namespace {

// The settings of a new DC, whose objects are stock ones: they need no selection counting (nor
// its lookups).
DCSettings FreshSettings(const GdiState& gdi, DCType type) {
  DCSettings a;
  a.pen = static_cast<HPEN>(gdi.stock[BLACK_PEN]);
  a.brush = static_cast<HBRUSH>(gdi.stock[WHITE_BRUSH]);
  a.font = static_cast<HFONT>(gdi.stock[SYSTEM_FONT]);
  a.palette = static_cast<HPALETTE>(gdi.stock[DEFAULT_PALETTE]);
  if (type == DCType::Memory) a.bitmap = gdi.defaultBitmap;  // stock: shared by all
  return a;
}

// Calls `each` for the objects `a` selects other than those of a new DC.
template <class F>
void ForEachCountedSelection(const DCAttributes& a, F each) {
  // These defaults must match those in FreshSettings. If one list changed alone, a new DC's
  // objects would be released without ever having been retained.
  const GdiState& gdi = Gdi();
  const auto counted = [&](HGDIOBJ h, HGDIOBJ fresh) {
    if (h && h != fresh) each(h);
  };
  counted(a.pen, gdi.stock[BLACK_PEN]);
  counted(a.brush, gdi.stock[WHITE_BRUSH]);
  counted(a.font, gdi.stock[SYSTEM_FONT]);
  counted(a.bitmap, gdi.defaultBitmap);
  counted(a.palette, gdi.stock[DEFAULT_PALETTE]);
}

}  // namespace

void RetainSelections(const DCAttributes& a) {
  ForEachCountedSelection(a, [](HGDIOBJ h) { RetainSelection(h); });
}

void ReleaseSelections(const DCAttributes& a) {
  ForEachCountedSelection(a, [](HGDIOBJ h) { ReleaseSelection(h); });
}

DeviceContext* CreateDC(DCType type, std::unique_ptr<DeviceContext> reuse) {
  // FreshSettings reads the stock handles below, so they have to exist by now.
  EnsureStockObjects();
  if (!GdiHandleAvailable()) return nullptr;
  std::unique_ptr<DeviceContext> object =
      reuse ? std::move(reuse) : std::make_unique<DeviceContext>();
  // Taken before the table receives ownership, because `object` is empty after the move.
  DeviceContext* dc = object.get();
  const std::uint32_t value = GetProcess().handles.Add(std::move(object));
  if (!value) return Fail(ERROR_NO_SYSTEM_RESOURCES, nullptr);
  dc->handle = MakeHandle<HDC>(value);
  dc->type = type;
  // A reused object keeps the storage of its vectors and clip region.
  static_cast<DCSettings&>(dc->state) = FreshSettings(Gdi(), type);
  // The assignment above covers only the DCSettings part, so the clip flag, the region and the
  // vectors are reset one by one.
  dc->state.hasClipRegion = false;
  if (!dc->state.clipRegion.Empty()) dc->state.clipRegion.Clear();
  dc->saved.clear();
  dc->clip.clear();
  return dc;
}

std::unique_ptr<DeviceContext> RemoveDC(DeviceContext& dc) {
  const HDC handle = dc.handle;
  // From here `object` owns the DC, which keeps `dc` valid while the selections of the saved and
  // live states are released.
  std::unique_ptr<HandleObject> object = GetProcess().handles.Remove(HandleValue(handle));
  for (const DCAttributes& s : dc.saved) ReleaseSelections(s);
  ReleaseSelections(dc.state);
  dc.saved.clear();
  dc.handle = nullptr;
  return std::unique_ptr<DeviceContext>(static_cast<DeviceContext*>(object.release()));
}

// The caller's reference dangles after this call.
void DestroyDC(DeviceContext& dc) {
  RemoveDC(dc);  // the DC dies here
}

namespace {

// Origins far beyond any surface are kept far beyond it without overflowing.
LONG Shifted(LONG at, long long by) {
  // The sum is formed in 64 bits and then held within 2^29 either way, so that even two such
  // values add up within a LONG.
  return LONG(std::clamp<long long>(at + by, -(1ll << 29), 1ll << 29));
}

void AttachMapping(const Mapping& m, Canvas& canvas) {
  const bool scales = m.Scales();
  if (scales) canvas.mapping = &m;
  // Unscaled, both origins fold into one shift: viewport 10 and window 4 move drawing by 6. When
  // scaling, the window origin is left to the mapping, and only the viewport origin is added.
  canvas.origin.x = Shifted(canvas.origin.x, m.viewportOrg.x - (scales ? 0ll : m.windowOrg.x));
  canvas.origin.y = Shifted(canvas.origin.y, m.viewportOrg.y - (scales ? 0ll : m.windowOrg.y));
}

}  // namespace

bool ResolveCanvas(DeviceContext& dc, Canvas& canvas) {
  canvas = Canvas{};
  canvas.dc = &dc;
  switch (dc.type) {
    case DCType::Memory: {
      BitmapObject* bitmap = SelectedBitmapToDraw(dc.state.bitmap);
      if (!bitmap) return false;
      ClipToSurface(canvas, dc.clip, bitmap->pixels);
      canvas.monochrome = bitmap->Monochrome();
      // Only a section that does not share its memory with the surface is attached; AddDamage then
      // reports the drawn rows to it.
      if (bitmap->dib && !bitmap->dib->sharedWithSurface) canvas.section = bitmap->dib.get();
      break;
    }
    case DCType::Screen:
    case DCType::Window:
      if (!dc.target || !dc.target->Resolve(dc, canvas)) return false;
      break;
  }
  // Must be copied before AttachMapping shifts `origin`: the clip region is in device units, and
  // ApplyClipRegion places it by this value alone.
  canvas.deviceOrigin = canvas.origin;
  AttachMapping(dc.state.mapping, canvas);
  ApplyClipRegion(dc, canvas, dc.clip);
  return true;
}

void AddDamage(const Canvas& canvas, const RECT& bounds) {
  if (IsEmpty(bounds)) return;
  // Comes before the damage test, because a memory DC has a section at most and no damage region.
  if (canvas.section) NoteRowsDrawn(*canvas.section, bounds.top, bounds.bottom);
  if (!canvas.damage) return;
  canvas.damage->Add(bounds);
  // Many small pieces cost more to track than to present together.
  constexpr std::size_t kMaxPieces = 32;
  if (canvas.damage->Rects().size() > kMaxPieces) {
    // The bounding box may cover more than was drawn, but it loses none of it.
    const RECT all = canvas.damage->Bounds();
    canvas.damage->Clear();
    canvas.damage->Add(all);
  }
}

}  // namespace quenkar::layer
