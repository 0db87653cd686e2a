// CreatePen and CreatePenIndirect.
#include <memory>

#include "platform/gdi32/object_lookup.h"
#include "platform/gdi32/pen_object.h"

extern "C" {

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
  using namespace quenkar::layer;
  if (!plpen) return nullptr;
  // Only the plain cosmetic styles; the extended ones belong to ExtCreatePen.
  if ((plpen->lopnStyle & ~UINT(PS_STYLE_MASK)) != 0 || plpen->lopnStyle > PS_INSIDEFRAME)
    return nullptr;
  auto pen = std::make_unique<PenObject>();
  pen->logPen = *plpen;
  return static_cast<HPEN>(AddGdiObject(std::move(pen)));
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  const LOGPEN pen{UINT(iStyle), {cWidth, 0}, color};
  return CreatePenIndirect(&pen);
}
}
