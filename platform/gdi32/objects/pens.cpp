// CreatePen, CreatePenIndirect and ExtCreatePen.
#include <climits>
#include <memory>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/pen_object.h"
#include "platform/gdi32/objects/stock_objects.h"

namespace quenkar::layer {

namespace {

constexpr DWORD kMaxStyleEntries = 16;

LONG AbsoluteWidth(long long width) {
  return LONG(std::min<long long>(width < 0 ? -width : width, LONG_MAX));
}

HPEN AddPen(std::unique_ptr<PenObject> pen) {
  return static_cast<HPEN>(AddGdiObject(std::move(pen)));
}

// What ExtCreatePen refuses: unknown bits, a style array where none belongs or too long, and
// the cosmetic limits (width 1, a solid brush) the documentation sets.
bool ValidExtendedPen(DWORD penStyle, DWORD width, const LOGBRUSH& brush, DWORD count,
                      const DWORD* entries) {
  const DWORD known = PS_TYPE_MASK | PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK;
  const DWORD type = penStyle & PS_TYPE_MASK, style = penStyle & PS_STYLE_MASK;
  if ((penStyle & ~known) || (type != PS_COSMETIC && type != PS_GEOMETRIC)) return false;
  if (style > PS_ALTERNATE) return false;
  const bool userStyle = style == PS_USERSTYLE;
  if (userStyle ? count == 0 || count > kMaxStyleEntries || !entries : count != 0 || entries)
    return false;
  if (type == PS_GEOMETRIC) return style != PS_ALTERNATE && brush.lbStyle <= BS_PATTERN;
  return width == 1 && brush.lbStyle == BS_SOLID;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// Windows keeps the absolute width and no height, takes the styles it has no cosmetic drawing
// for (user styles, alternate, 9 to 15) as solid, and answers PS_NULL with the stock null pen.
HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) try {
  const quenkar::layer::EntryCall entryCall("CreatePenIndirect", plpen);
  using namespace quenkar::layer;
  if (!plpen) return nullptr;
  const UINT style = plpen->lopnStyle;
  if (style & ~UINT(PS_STYLE_MASK)) return nullptr;  // pen types belong to ExtCreatePen
  if (style == PS_NULL) return static_cast<HPEN>(StockObject(NULL_PEN));
  auto pen = std::make_unique<PenObject>();
  pen->logPen = {style > PS_INSIDEFRAME ? UINT(PS_SOLID) : style,
                 {AbsoluteWidth(plpen->lopnWidth.x), 0},
                 plpen->lopnColor};
  return AddPen(std::move(pen));
} catch (...) {
  return FailForLackOfMemory(HPEN{});
}

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) try {
  const quenkar::layer::EntryCall entryCall("CreatePen", iStyle, cWidth, color);
  const LOGPEN pen{UINT(iStyle), {cWidth, 0}, color};
  return CreatePenIndirect(&pen);
} catch (...) {
  return FailForLackOfMemory(HPEN{});
}

// Drawn as the LOGPEN nearest to it: solid for user styles and alternate, in the brush's
// colour, and nothing for a null brush.
HPEN WINAPI ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle,
                         const DWORD* pstyle) try {
  const quenkar::layer::EntryCall entryCall("ExtCreatePen", iPenStyle, cWidth, plbrush, cStyle,
                                            pstyle);
  using namespace quenkar::layer;
  if (!plbrush || !ValidExtendedPen(iPenStyle, cWidth, *plbrush, cStyle, pstyle))
    return Fail(ERROR_INVALID_PARAMETER, HPEN{});
  auto pen = std::make_unique<PenObject>();
  const UINT style = iPenStyle & PS_STYLE_MASK;
  const bool solid = style == PS_USERSTYLE || style == PS_ALTERNATE;
  const bool invisible = plbrush->lbStyle == BS_NULL;
  pen->logPen = {invisible ? UINT(PS_NULL)
                 : solid   ? UINT(PS_SOLID)
                           : style,
                 {(iPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC ? AbsoluteWidth(cWidth) : 1, 0},
                 plbrush->lbColor};
  pen->extended = ExtendedPen{iPenStyle, cWidth, *plbrush, {pstyle, pstyle + cStyle}};
  return AddPen(std::move(pen));
} catch (...) {
  return FailForLackOfMemory(HPEN{});
}
}
