// The region object behind an HRGN: a set of pixels in logical units.
#pragma once

#include "platform/core/region.h"
#include "platform/gdi32/objects/gdi_object.h"
#include "platform/win32/gdi32.h"

namespace quenkar::layer {

struct RegionObject : GdiObject {
  static constexpr HandleKind kKind = HandleKind::Region;
  Region region;
};

// The live region named by `h`, or null.
RegionObject* FindRegion(HRGN h);

// A new region object holding `region`; null (with the last error set) when the table is full.
HRGN AddRegion(Region region);

// NULLREGION, SIMPLEREGION or COMPLEXREGION for `region`.
int RegionKind(const Region& region);

}  // namespace quenkar::layer
