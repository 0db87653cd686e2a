// CreateBrushIndirect and its short forms.
#include <memory>

#include "platform/gdi32/bitmap_object.h"
#include "platform/gdi32/brush_object.h"
#include "platform/gdi32/object_lookup.h"

extern "C" {

// The other creators in this group fill a LOGBRUSH and come through here, so the style checks live
// in one place.
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
  using namespace quenkar::layer;
  if (!plbrush) return nullptr;
  switch (plbrush->lbStyle) {
    case BS_SOLID:
    case BS_NULL:
      break;
    case BS_HATCHED:
      // lbHatch is unsigned, so this single upper bound covers the whole range of hatch styles.
      if (plbrush->lbHatch > HS_DIAGCROSS) return nullptr;
      break;
    case BS_PATTERN:
      // For a pattern, lbHatch carries a bitmap handle, which must name a live bitmap at creation.
      if (!FindLiveObject<BitmapObject>(reinterpret_cast<HGDIOBJ>(plbrush->lbHatch)))
        return nullptr;
      break;
    default:
      return nullptr;
  }
  auto brush = std::make_unique<BrushObject>();
  // The description is copied, so the caller's LOGBRUSH may go away after the call.
  brush->logBrush = *plbrush;
  return static_cast<HBRUSH>(AddGdiObject(std::move(brush)));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  const LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
  const LOGBRUSH brush{BS_HATCHED, color, ULONG_PTR(unsigned(iHatch))};
  return iHatch < 0 ? nullptr : CreateBrushIndirect(&brush);
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
  const LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(hbm)};
  return CreateBrushIndirect(&brush);
}
}
