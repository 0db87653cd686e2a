// TextOutA and ExtTextOutA: one line of text at a point, aligned and spaced as the DC says.
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/text/text_painter.h"

namespace quenkar::layer {

namespace {

// The advances a run is drawn with, in the painter's units: the caller's (only the x of each
// pair with ETO_PDY), the font's plus the DC's character spacing, or null for the font's own.
const INT* RunAdvances(const TextPainter& painter, const RealizedFont& font, std::string_view bytes,
                       UINT options, const INT* dx, int charExtra, std::vector<INT>& storage) {
  if (dx) {
    // With ETO_PDY the array holds x and y pairs, so character i has its x at 2 * i; the y values
    // are not used.
    const std::size_t step = (options & ETO_PDY) ? 2 : 1;
    storage.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) storage[i] = painter.PlaceLength(dx[step * i]);
    return storage.data();
  }
  if (charExtra == 0) return nullptr;
  // The spacing is logical and the font's advances are pixels, so it is converted before they are
  // added. A caller's own advances replace both, spacing included.
  const INT extra = painter.PlaceLength(charExtra);
  storage.resize(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    storage[i] = font.Advance(static_cast<unsigned char>(bytes[i])) + extra;
  }
  return storage.data();
}

// Measures first, since alignment needs the width, then turns the reference point into the cell's
// top left corner, draws, and moves the current position.
BOOL OutputText(TextPainter& painter, int x, int y, UINT options, const RECT* rect,
                std::string_view bytes, const INT* dx) {
  DeviceContext& dc = painter.DC();
  RealizedFont& font = painter.Font();
  std::vector<INT> storage;
  // The run may point into `storage`, which must therefore live and stay unchanged until the
  // drawing is done.
  const GlyphRun run{bytes,
                     RunAdvances(painter, font, bytes, options, dx, dc.state.charExtra, storage)};
  const LONG width = RunWidth(font, run);
  const TEXTMETRICA& m = font.CellMetrics();

  const UINT align = dc.state.textAlign;
  const bool updateCP = align & TA_UPDATECP;
  // With TA_UPDATECP the text starts at the current position, and the x and y arguments are
  // ignored.
  const POINT logical{ClampCoordinate(updateCP ? dc.state.position.x : x),
                      ClampCoordinate(updateCP ? dc.state.position.y : y)};
  const POINT at = painter.Place(logical.x, logical.y);
  // Mapping can enlarge a coordinate, so the point is clamped again before widths and heights are
  // subtracted.
  const LONG px = ClampCoordinate(at.x), py = ClampCoordinate(at.y);
  LONG left = px;
  // TA_CENTER contains the TA_RIGHT bit, so it is compared as a whole and tested first. A run 50
  // wide at 100 starts at 75 when centred and at 50 when right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) {
    left = px - width / 2;
  } else if (align & TA_RIGHT) {
    left = px - width;
  }
  LONG top = py;
  // The same overlap exists here: TA_BASELINE contains the TA_BOTTOM bit.
  if ((align & TA_BASELINE) == TA_BASELINE) {
    top = py - m.tmAscent;
  } else if (align & TA_BOTTOM) {
    top = py - m.tmHeight;
  }

  // The clip is set before anything is painted, and the background goes before the text, which it
  // would otherwise cover.
  if (rect && (options & ETO_CLIPPED)) painter.ClipTo(painter.Place(*rect));
  if (rect && (options & ETO_OPAQUE)) painter.FillBackground(painter.Place(*rect));
  // Empty text still gets this far, so a call can serve just to fill the rectangle.
  if (!bytes.empty()) painter.DrawRun(run, left, top);

  // The current position moves past the text; centred text leaves it where it was.
  if (updateCP && (align & TA_CENTER) != TA_CENTER) {
    const LONG advance = painter.LogicalWidth(width);
    // Starting from 100 with a logical width of 30, right-aligned text leaves the position at 70
    // and left-aligned text at 130. The y stays unchanged.
    dc.state.position.x = (align & TA_RIGHT) ? logical.x - advance : logical.x + advance;
  }
  return TRUE;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                        UINT count, const INT* dx) try {
  const quenkar::layer::EntryCall entryCall("ExtTextOutA", hdc, x, y, options, rect, text, count,
                                            dx);
  using namespace quenkar::layer;
  // Null text passes with a count of 0, for calls that paint a rectangle alone.
  if (!text && count != 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  TextPainter painter;
  if (!painter.Open(hdc)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  return OutputText(painter, x, y, options, rect, std::string_view(text ? text : "", count), dx);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) try {
  const quenkar::layer::EntryCall entryCall("TextOutA", hdc, x, y, text, count);
  // Tested before the cast below, which would turn -1 into a count of over four billion.
  if (count < 0) return quenkar::layer::Fail(ERROR_INVALID_PARAMETER, FALSE);
  return ExtTextOutA(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  const quenkar::layer::EntryCall entryCall("SetTextAlign", hdc, align);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, static_cast<UINT>(GDI_ERROR));
  const UINT previous = dc->state.textAlign;
  // Bits outside the mask are dropped without an error. The previous value is returned so that a
  // caller can restore it.
  dc->state.textAlign = align & TA_MASK;
  return previous;
}

// Both report failure as 0x80000000.
int WINAPI SetTextCharacterExtra(HDC hdc, int extra) {
  const quenkar::layer::EntryCall entryCall("SetTextCharacterExtra", hdc, extra);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, static_cast<int>(0x80000000u));
  const int previous = dc->state.charExtra;
  // Out-of-range spacing is limited rather than refused, which leaves GetTextExtentPoint32A room
  // to multiply it by any int count in 64 bits.
  dc->state.charExtra = std::clamp(extra, -kMaxTextWidth, kMaxTextWidth);
  return previous;
}

// The setter's limits keep the failure value 0x80000000 from being mistaken for a spacing it
// stored.
int WINAPI GetTextCharacterExtra(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetTextCharacterExtra", hdc);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, static_cast<int>(0x80000000u));
  return dc->state.charExtra;
}

// GDI_ERROR has every bit set, which the masked value stored by SetTextAlign cannot have.
UINT WINAPI GetTextAlign(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("GetTextAlign", hdc);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, static_cast<UINT>(GDI_ERROR));
  return dc->state.textAlign;
}
}
