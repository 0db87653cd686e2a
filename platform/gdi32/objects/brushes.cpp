// CreateBrushIndirect and its short forms.
#include <memory>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/stock_objects.h"

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) try {
  const quenkar::layer::EntryCall entryCall("CreateBrushIndirect", plbrush);
  using namespace quenkar::layer;
  if (!plbrush) return nullptr;
  // The style may be changed below, and the caller's structure is const, so the work is done on a
  // copy.
  LOGBRUSH logBrush = *plbrush;
  switch (plbrush->lbStyle) {
    case BS_SOLID:
      break;
    case BS_NULL:  // every null brush is the stock one
      return static_cast<HBRUSH>(StockObject(NULL_BRUSH));
    case BS_HATCHED:
      // Windows paints a hatch it does not know as a solid brush of the hatch colour.
      if (plbrush->lbHatch > HS_DIAGCROSS) logBrush.lbStyle = BS_SOLID;
      break;
    case BS_PATTERN:
      // For a pattern, lbHatch carries the bitmap's handle, which must name a live bitmap at this
      // moment. The brush stores just the handle in its LOGBRUSH.
      if (!FindLiveObject<BitmapObject>(reinterpret_cast<HGDIOBJ>(plbrush->lbHatch)))
        return nullptr;
      break;
    default:
      return nullptr;
  }
  // Moving the spare out leaves its slot null, so the same object cannot be handed out twice. A
  // reused brush is reset in full, or it would carry over state such as dcBrush from its earlier
  // life.
  std::unique_ptr<BrushObject> brush = std::move(Gdi().spareBrush);
  if (brush) {
    *brush = BrushObject{};
  } else {
    brush = std::make_unique<BrushObject>();
  }
  brush->logBrush = logBrush;
  // Ownership passes to AddGdiObject; the caller gets only the handle.
  return static_cast<HBRUSH>(AddGdiObject(std::move(brush)));
} catch (...) {
  return FailForLackOfMemory(HBRUSH{});
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) try {
  const quenkar::layer::EntryCall entryCall("CreateSolidBrush", color);
  const LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
} catch (...) {
  return FailForLackOfMemory(HBRUSH{});
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) try {
  const quenkar::layer::EntryCall entryCall("CreateHatchBrush", iHatch, color);
  // Going through unsigned turns -1 into 4294967295, which is above HS_DIAGCROSS, so a negative
  // hatch also ends as a solid brush.
  const LOGBRUSH brush{BS_HATCHED, color, ULONG_PTR(unsigned(iHatch))};
  return CreateBrushIndirect(&brush);
} catch (...) {
  return FailForLackOfMemory(HBRUSH{});
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) try {
  const quenkar::layer::EntryCall entryCall("CreatePatternBrush", hbm);
  // The colour is left at 0, and the handle travels in lbHatch, where CreateBrushIndirect looks
  // for it.
  const LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(hbm)};
  return CreateBrushIndirect(&brush);
} catch (...) {
  return FailForLackOfMemory(HBRUSH{});
}
}
