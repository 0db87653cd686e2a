// The DC's own clipping region: SelectClipRgn, ExtSelectClipRgn, IntersectClipRect,
// ExcludeClipRect, GetClipRgn and GetClipBox. The region is kept in device units and saved with
// the rest of the DC state; drawing keeps to its intersection with the visible area.
#include "platform/gdi32/dc/clip_region.h"
#include "platform/core/call_trace.h"

#include <algorithm>
#include <utility>

#include "platform/core/caller_memory.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/objects/region_object.h"

namespace quenkar::layer {

namespace {

// What "no clipping region" covers: every device position a surface can have.
constexpr RECT kEverything{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};

Region CurrentClip(const DeviceContext& dc) {
  return dc.state.hasClipRegion ? dc.state.clipRegion : Region(kEverything);
}

// What the DC's clip comes to inside the visible area.
int ClipKind(DeviceContext& dc) {
  Canvas canvas;
  if (!ResolveCanvas(dc, canvas)) return NULLREGION;
  return canvas.clip->empty()       ? NULLREGION
         : canvas.clip->size() == 1 ? SIMPLEREGION
                                    : COMPLEXREGION;
}

// Combines the DC's clip with `other` (null only for RGN_COPY, which removes the clip). Should
// memory run out while the answer is worked out, the previous clip comes back: a failed call
// changes nothing.
int Combine(DeviceContext& dc, const Region* other, int mode) {
  Region clip;
  if (mode == RGN_COPY) {
    if (other) clip = *other;
  } else {
    if (!other) return Fail(ERROR_INVALID_PARAMETER, ERROR);
    clip = CurrentClip(dc);
    switch (mode) {
      case RGN_AND:
        clip.Intersect(*other);
        break;
      case RGN_OR:
        clip.Add(*other);
        break;
      case RGN_XOR:
        clip.Xor(*other);
        break;
      case RGN_DIFF:
        clip.Subtract(*other);
        break;
      default:
        return Fail(ERROR_INVALID_PARAMETER, ERROR);
    }
  }
  const bool hadClip = std::exchange(dc.state.hasClipRegion, mode != RGN_COPY || other);
  std::swap(dc.state.clipRegion, clip);
  try {
    return ClipKind(dc);
  } catch (...) {
    dc.state.hasClipRegion = hadClip;
    std::swap(dc.state.clipRegion, clip);
    throw;
  }
}

// A rectangle in logical units as the device rectangle it covers.
Region DeviceArea(const DeviceContext& dc, int left, int top, int right, int bottom) {
  const Mapping& m = dc.state.mapping;
  const POINT a = LogicalToDevice(m, left, top), b = LogicalToDevice(m, right, bottom);
  return Region(Normalized(RECT{a.x, a.y, b.x, b.y}));
}

}  // namespace

void ApplyClipRegion(const DeviceContext& dc, Canvas& canvas, std::vector<RECT>& clip) {
  if (!dc.state.hasClipRegion) return;
  Region visible(clip);
  Region own = dc.state.clipRegion;
  own.Offset(canvas.deviceOrigin.x, canvas.deviceOrigin.y);
  visible.Intersect(own);
  const Region::Rectangles pieces = visible.Rects();
  clip.assign(pieces.begin(), pieces.end());
  canvas.clipBounds = visible.Bounds();
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) try {
  const EntryCall entryCall("ExtSelectClipRgn", hdc, hrgn, mode);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, ERROR);
  const RegionObject* region = hrgn ? FindRegion(hrgn) : nullptr;
  if (hrgn && !region) return Fail(ERROR_INVALID_HANDLE, ERROR);
  return Combine(*dc, region ? &region->region : nullptr, mode);
} catch (...) {
  return FailForLackOfMemory(int{ERROR});
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  const EntryCall entryCall("SelectClipRgn", hdc, hrgn);
  return ExtSelectClipRgn(hdc, hrgn, RGN_COPY);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) try {
  const EntryCall entryCall("IntersectClipRect", hdc, left, top, right, bottom);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, ERROR);
  const Region area = DeviceArea(*dc, left, top, right, bottom);
  return Combine(*dc, &area, RGN_AND);
} catch (...) {
  return FailForLackOfMemory(int{ERROR});
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) try {
  const EntryCall entryCall("ExcludeClipRect", hdc, left, top, right, bottom);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, ERROR);
  const Region area = DeviceArea(*dc, left, top, right, bottom);
  return Combine(*dc, &area, RGN_DIFF);
} catch (...) {
  return FailForLackOfMemory(int{ERROR});
}

// 1 with a copy of the clip in hrgn, 0 when the DC has none, -1 on error.
int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
  const EntryCall entryCall("GetClipRgn", hdc, hrgn);
  const DeviceContext* dc = FindDC(hdc);
  RegionObject* region = FindRegion(hrgn);
  if (!dc || !region) return Fail(ERROR_INVALID_HANDLE, -1);
  if (!dc->state.hasClipRegion) return 0;
  region->region = dc->state.clipRegion;
  return 1;
}

// The bounds of what drawing can reach, in logical units.
int WINAPI GetClipBox(HDC hdc, LPRECT lprect) try {
  const EntryCall entryCall("GetClipBox", hdc, lprect);
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, ERROR);
  Canvas canvas;
  RECT box{0, 0, 0, 0};
  int kind = NULLREGION;
  if (ResolveCanvas(*dc, canvas) && !canvas.clip->empty()) {
    kind = canvas.clip->size() == 1 ? SIMPLEREGION : COMPLEXREGION;
    const RECT device = Offset(canvas.clipBounds, -canvas.deviceOrigin.x, -canvas.deviceOrigin.y);
    const Mapping& m = dc->state.mapping;
    const POINT a = DeviceToLogical(m, device.left, device.top);
    const POINT b = DeviceToLogical(m, device.right, device.bottom);
    box = Normalized(RECT{a.x, a.y, b.x, b.y});
  }
  if (!CopyToCaller(lprect, &box, sizeof box)) return Fail(ERROR_NOACCESS, ERROR);
  return kind;
} catch (...) {
  return FailForLackOfMemory(int{ERROR});
}
}
