// DrawTextA: formatted text in a rectangle (USER32's, drawn with the text engine).
#include <cstring>
#include <string_view>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/text/text_layout.h"
#include "platform/gdi32/text/text_painter.h"

namespace quenkar::layer {

namespace {

// DT_CENTER is tested first, so it wins when DT_RIGHT is set too. A line wider than the rectangle
// starts left of it: in a rectangle from 0 to 100, a width of 140 gives -20 centred and -40
// right-aligned.
LONG LineLeft(const RECT& rect, LONG width, UINT format) {
  if (format & DT_CENTER) return rect.left + (Width(rect) - width) / 2;
  if (format & DT_RIGHT) return rect.right - width;
  return rect.left;
}

// The top of the first line: only single lines move down with DT_VCENTER and DT_BOTTOM.
LONG TextTop(const RECT& rect, LONG height, UINT format) {
  if (!(format & DT_SINGLELINE)) return rect.top;
  if (format & DT_VCENTER) return rect.top + (Height(rect) - height) / 2;
  if (format & DT_BOTTOM) return rect.bottom - height;
  return rect.top;
}

// DT_PREFIXONLY leaves out the glyphs and DT_HIDEPREFIX the underlines. Each mnemonic is an index
// into the line's advances, and the sum of the advances before it places the underline: with
// advances 7, 8, 9 and index 2 it starts 15 right of x and is 9 wide.
void DrawLine(TextPainter& painter, const LaidOutLine& line, LONG x, LONG top, UINT format) {
  if (!(format & DT_PREFIXONLY)) painter.DrawRun({line.bytes, line.advances.data()}, x, top);
  if (format & DT_HIDEPREFIX) return;
  for (int index : line.mnemonics) {
    LONG offset = 0;
    for (int i = 0; i < index; ++i) offset += line.advances[i];
    painter.Underline(x + offset, top, line.advances[index]);
  }
}

int DrawFormatted(TextPainter& painter, std::string_view text, RECT& rect, UINT format) {
  const RECT area{ClampCoordinate(rect.left), ClampCoordinate(rect.top),
                  ClampCoordinate(rect.right), ClampCoordinate(rect.bottom)};
  RealizedFont& font = painter.Font();
  const TEXTMETRICA& m = font.CellMetrics();
  const LONG lineHeight = m.tmHeight + ((format & DT_EXTERNALLEADING) ? m.tmExternalLeading : 0);
  const auto lines = LayOutText(font, text, format, Width(area));
  LONG widest = 0;
  for (const LaidOutLine& line : lines) widest = std::max(widest, line.width);
  // Multiplied as long long, so that a great many lines cannot overflow LONG before the cap
  // applies.
  const LONG height = static_cast<LONG>(
      std::min<long long>(static_cast<long long>(lines.size()) * lineHeight, kMaxTextWidth));

  // Measuring returns before anything is clipped or drawn, and changes only the right and bottom
  // edges.
  if (format & DT_CALCRECT) {
    if (text.empty()) {  // no text measures nothing: an empty rectangle and no height
      rect.right = area.left;
      rect.bottom = area.top;
      return 0;
    }
    rect.right = area.left + widest;
    rect.bottom = area.top + height;
    return height;
  }
  const LONG top = TextTop(area, height, format);
  if (!(format & DT_NOCLIP)) painter.ClipTo(area);
  LONG y = top;
  for (const LaidOutLine& line : lines) {
    if (y >= area.bottom && !(format & DT_NOCLIP)) break;  // the rest is clipped away
    DrawLine(painter, line, LineLeft(area, line.width, format), y, format);
    y += lineHeight;
  }
  // Text that was moved down reports the distance from the rectangle's top to the text's bottom:
  // height 20 centred in 0 to 100 has its top at 40 and returns 60.
  const bool moved = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  return moved ? top + height - area.top : height;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

int WINAPI DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) try {
  const quenkar::layer::EntryCall entryCall("DrawTextA", hdc, text, count, rect, format);
  using namespace quenkar::layer;
  if (!rect || (!text && count != 0)) return Fail(ERROR_INVALID_PARAMETER, 0);
  TextPainter painter;
  if (!painter.Open(hdc)) return Fail(ERROR_INVALID_HANDLE, 0);
  // A negative count means the text ends at its null. The check above has already refused a null
  // text with any count but 0, so only an empty view can come from null.
  const std::string_view bytes =
      count < 0 ? std::string_view(text) : std::string_view(text ? text : "", count);
  RECT area = painter.Place(*rect);
  const int height = DrawFormatted(painter, bytes, area, format);
  if (format & DT_CALCRECT) *rect = painter.Unplace(area);
  return painter.LogicalHeight(height);
} catch (...) {
  // No exception may leave through the C interface, so each one ends as a failed call here.
  return FailForLackOfMemory(0);
}
}
