// What the selected font measures: GetTextMetricsA, GetTextExtentPoint32A, GetTextFaceA.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/text/text_painter.h"

namespace quenkar::layer {

namespace {

// The realised font of a valid DC, or null with the error set.
RealizedFont* FontOf(HDC hdc) {
  // Both failures set the same error, a handle without a DC and a DC without a usable font, so
  // callers just return their own failure value.
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return Fail(ERROR_INVALID_HANDLE, nullptr);
  RealizedFont* font = SelectedFont(*dc);
  if (!font) return Fail(ERROR_INVALID_HANDLE, nullptr);
  return font;
}

// Heights and widths in the DC's logical units.
TEXTMETRICA LogicalMetrics(const Mapping& m, TEXTMETRICA t) {
  // Weight, character range, flags and device aspect are not lengths and stay as they are.
  if (!m.Scales()) return t;
  for (LONG* v :
       {&t.tmHeight, &t.tmAscent, &t.tmDescent, &t.tmInternalLeading, &t.tmExternalLeading})
    *v = LONG(LogicalLengthY(m, *v));
  for (LONG* v : {&t.tmAveCharWidth, &t.tmMaxCharWidth, &t.tmOverhang})
    *v = LONG(LogicalLengthX(m, *v));
  return t;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// The handler around the whole body turns an exception into a failure return, so that none crosses
// the C interface to the caller.
BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics) try {
  const quenkar::layer::EntryCall entryCall("GetTextMetricsA", hdc, metrics);
  using namespace quenkar::layer;
  if (!metrics) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  RealizedFont* font = FontOf(hdc);
  if (!font) return FALSE;
  *metrics = LogicalMetrics(FindDC(hdc)->state.mapping, font->Metrics());
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) try {
  const quenkar::layer::EntryCall entryCall("GetTextExtentPoint32A", hdc, text, count, size);
  using namespace quenkar::layer;
  // Null text is accepted with a count of 0 and measures as zero width and one cell height.
  if (!size || count < 0 || (!text && count > 0)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  RealizedFont* font = FontOf(hdc);
  if (!font) return FALSE;
  const Mapping& m = FindDC(hdc)->state.mapping;
  // Widened before multiplying: a spacing of 1 << 28 would overflow 32 bits at eight characters.
  const long long spacing = static_cast<long long>(FindDC(hdc)->state.charExtra) * count;
  long long width = font->TextWidth(std::string_view(text ? text : "", count));
  long long height = font->CellMetrics().tmHeight;
  if (m.Scales()) {
    width = LogicalLengthX(m, width);
    height = LogicalLengthY(m, height);
  }
  // The spacing is already in logical units and so joins after the scaling. At two pixels per
  // unit, 60 pixels of text become 30, and three characters with a spacing of 1 make it 33.
  width += spacing;
  size->cx = static_cast<LONG>(std::clamp<long long>(width, -kMaxTextWidth, kMaxTextWidth));
  size->cy = static_cast<LONG>(height);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

int WINAPI GetTextFaceA(HDC hdc, int count, LPSTR face) try {
  const quenkar::layer::EntryCall entryCall("GetTextFaceA", hdc, count, face);
  using namespace quenkar::layer;
  if (face && count <= 0) return Fail(ERROR_INVALID_PARAMETER, 0);
  RealizedFont* font = FontOf(hdc);
  if (!font) return 0;
  const std::string& name = font->FamilyName();
  // Without a buffer the result is the size needed, terminator included.
  if (!face) return static_cast<int>(name.size()) + 1;
  // One place is kept for the terminator: a nine-letter name with a count of 5 copies four letters
  // and returns 5.
  const std::size_t copied = std::min<std::size_t>(name.size(), std::size_t(count) - 1);
  std::memcpy(face, name.data(), copied);
  face[copied] = '\0';
  return static_cast<int>(copied) + 1;
} catch (...) {
  return FailForLackOfMemory(0);
}
}
