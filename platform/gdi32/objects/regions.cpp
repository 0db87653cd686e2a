// The region objects: CreateRectRgn and its kin, CombineRgn, SetRectRgn, OffsetRgn and the
// queries. Coordinates are logical units; a region remembers no DC.
#include <memory>
#include <utility>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/region_object.h"
#include "platform/gdi32/objects/region_shapes.h"

namespace quenkar::layer {

RegionObject* FindRegion(HRGN h) {
  return FindLiveObject<RegionObject>(h);
}

// The region is moved into the new object, and AddGdiObject takes over the object's ownership.
// Exceptions on the way are left to the entry points, whose try blocks turn them into a null
// handle.
HRGN AddRegion(Region region) {
  auto object = std::make_unique<RegionObject>();
  object->region = std::move(region);
  const HRGN h = static_cast<HRGN>(AddGdiObject(std::move(object)));
  return h ? h : Fail(ERROR_NOT_ENOUGH_MEMORY, HRGN{});
}

int RegionKind(const Region& region) {
  // Tested first because an empty region has no single rectangle and would otherwise count as
  // complex. An L shape needs at least two rectangles, so it is COMPLEXREGION.
  if (region.Empty()) return NULLREGION;
  return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

// The try covers the whole body, so no C++ exception crosses the C interface into the caller.
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) try {
  const EntryCall entryCall("CreateRectRgn", x1, y1, x2, y2);
  // Normalized puts the corners in order, so (10, 10, 0, 0) makes the same region as (0, 0, 10,
  // 10).
  return AddRegion(Region(Normalized(RECT{x1, y1, x2, y2})));
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) try {
  const EntryCall entryCall("CreateRectRgnIndirect", lprect);
  if (!lprect) return Fail(ERROR_INVALID_PARAMETER, HRGN{});
  // Going through CreateRectRgn keeps the ordering of corners and the handling of failures in one
  // place.
  return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) try {
  const EntryCall entryCall("CreateEllipticRgn", x1, y1, x2, y2);
  return AddRegion(EllipseRegion(Normalized(RECT{x1, y1, x2, y2})));
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect) try {
  const EntryCall entryCall("CreateEllipticRgnIndirect", lprect);
  if (!lprect) return Fail(ERROR_INVALID_PARAMETER, HRGN{});
  return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) try {
  const EntryCall entryCall("CreateRoundRectRgn", x1, y1, x2, y2, w, h);
  return AddRegion(RoundRectRegion(Normalized(RECT{x1, y1, x2, y2}), w, h));
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode) try {
  const EntryCall entryCall("CreatePolygonRgn", pptl, cPoint, iMode);
  // Only a negative count is an error. With 0 to 2 points PolygonRegion returns an empty region,
  // so the caller still gets a valid handle.
  if (!pptl || cPoint < 0 || (iMode != ALTERNATE && iMode != WINDING))
    return Fail(ERROR_INVALID_PARAMETER, HRGN{});
  return AddRegion(PolygonRegion(pptl, cPoint, iMode == WINDING));
} catch (...) {
  return FailForLackOfMemory(HRGN{});
}

// The destination may be one of the sources; RGN_COPY reads only the first.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  const EntryCall entryCall("CombineRgn", hrgnDst, hrgnSrc1, hrgnSrc2, iMode);
  RegionObject* destination = FindRegion(hrgnDst);
  const RegionObject* first = FindRegion(hrgnSrc1);
  // For RGN_COPY `first` stands in for the second source, so the check below passes whatever
  // hrgnSrc2 holds.
  const RegionObject* second = iMode == RGN_COPY ? first : FindRegion(hrgnSrc2);
  if (!destination || !first || !second) return Fail(ERROR_INVALID_HANDLE, ERROR);
  // The work is done on a copy because the destination may be the second source: CombineRgn(a, b,
  // a, RGN_DIFF) still needs the old `a` while it computes b minus a. It also leaves the
  // destination untouched when the mode is unknown.
  Region result = first->region;
  switch (iMode) {
    case RGN_AND:
      result.Intersect(second->region);
      break;
    case RGN_OR:
      result.Add(second->region);
      break;
    case RGN_XOR:
      result.Xor(second->region);
      break;
    case RGN_DIFF:
      // The one mode where the order of the sources matters: the first minus the second.
      result.Subtract(second->region);
      break;
    case RGN_COPY:
      break;
    default:
      return Fail(ERROR_INVALID_PARAMETER, ERROR);
  }
  // Reached only after the handles and the mode have passed; the return value describes the new
  // content.
  destination->region = std::move(result);
  return RegionKind(destination->region);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  const EntryCall entryCall("SetRectRgn", hrgn, left, top, right, bottom);
  RegionObject* object = FindRegion(hrgn);
  if (!object) return Fail(ERROR_INVALID_HANDLE, FALSE);
  // The object stays and only its region is replaced, so the handle remains the same.
  object->region.Set(Normalized(RECT{left, top, right, bottom}));
  return TRUE;
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  const EntryCall entryCall("OffsetRgn", hrgn, x, y);
  RegionObject* object = FindRegion(hrgn);
  if (!object) return Fail(ERROR_INVALID_HANDLE, ERROR);
  object->region.Offset(x, y);
  return RegionKind(object->region);
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  const EntryCall entryCall("GetRgnBox", hrgn, lprc);
  const RegionObject* object = FindRegion(hrgn);
  if (!object) return Fail(ERROR_INVALID_HANDLE, ERROR);
  const RECT box = object->region.Bounds();
  // The box goes out through CopyToCaller, so a write that fails is reported as ERROR_NOACCESS.
  // The region itself is not changed by this call.
  if (!CopyToCaller(lprc, &box, sizeof box)) return Fail(ERROR_NOACCESS, ERROR);
  return RegionKind(object->region);
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  const EntryCall entryCall("PtInRegion", hrgn, x, y);
  const RegionObject* object = FindRegion(hrgn);
  // An unknown handle gives FALSE, the same answer as a point outside, and no error is set here.
  return object && object->region.Contains(POINT{x, y});
}

// Any overlap counts; the rectangle's corners may come in either order.
BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
  const EntryCall entryCall("RectInRegion", hrgn, lprect);
  const RegionObject* object = FindRegion(hrgn);
  // A bad handle or a null rectangle reads as no overlap, also without setting an error here.
  if (!object || !lprect) return FALSE;
  const RECT r = Normalized(*lprect);
  return object->region.Covers(r) != Overlap::None;
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  const EntryCall entryCall("EqualRgn", hrgn1, hrgn2);
  const RegionObject* a = FindRegion(hrgn1);
  const RegionObject* b = FindRegion(hrgn2);
  // ERROR is 0 and so reads as FALSE; the last error is what tells a bad handle from two regions
  // that differ.
  if (!a || !b) return Fail(ERROR_INVALID_HANDLE, ERROR);
  return a->region == b->region;
}
}
