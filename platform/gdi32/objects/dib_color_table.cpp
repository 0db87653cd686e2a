// GetDIBColorTable and SetDIBColorTable: the colour table of the DIB section a memory DC has
// selected.
#include <algorithm>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/caller_memory.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

namespace {

// The selected bitmap of a memory DC when it is a DIB section with a colour table.
BitmapObject* SelectedTableSection(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || dc->type != DCType::Memory) return nullptr;
  BitmapObject* bitmap = SelectedObject<BitmapObject>(dc->state.bitmap);
  return bitmap && bitmap->dib && !bitmap->dib->colors.empty() ? bitmap : nullptr;
}

// How many of `count` entries from `start` the table has.
UINT EntriesInRange(const DibSection& dib, UINT start, UINT count) {
  const std::size_t size = dib.colors.size();
  return start >= size ? 0 : UINT(std::min<std::size_t>(count, size - start));
}

RGBQUAD ToQuad(std::uint32_t pixel) {
  return RGBQUAD{BYTE(pixel), BYTE(pixel >> 8), BYTE(pixel >> 16), 0};
}

std::uint32_t ToPixel(const RGBQUAD& q) {
  return std::uint32_t(q.rgbRed) << 16 | std::uint32_t(q.rgbGreen) << 8 | q.rgbBlue;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

UINT WINAPI GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq) try {
  const quenkar::layer::EntryCall entryCall("GetDIBColorTable", hdc, iStart, cEntries, prgbq);
  using namespace quenkar::layer;
  const BitmapObject* bitmap = SelectedTableSection(hdc);
  if (!bitmap || !prgbq) return 0;
  const DibSection& dib = *bitmap->dib;
  const UINT n = EntriesInRange(dib, iStart, cEntries);
  std::vector<RGBQUAD> quads(n);
  for (UINT i = 0; i < n; ++i) quads[i] = ToQuad(dib.colors[iStart + i]);
  return CopyToCaller(prgbq, quads.data(), n * sizeof(RGBQUAD)) ? n : Fail(ERROR_NOACCESS, 0u);
} catch (...) {
  return FailForLackOfMemory(0u);
}

// The pixels keep their indices and so take the new colours.
UINT WINAPI SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq) {
  const quenkar::layer::EntryCall entryCall("SetDIBColorTable", hdc, iStart, cEntries, prgbq);
  using namespace quenkar::layer;
  BitmapObject* bitmap = SelectedTableSection(hdc);
  if (!bitmap || !prgbq || IsIntegerAddress(prgbq)) return 0;
  DibSection& dib = *bitmap->dib;
  const UINT n = EntriesInRange(dib, iStart, cEntries);
  for (UINT i = 0; i < n; ++i) dib.colors[iStart + i] = ToPixel(prgbq[i]);
  DecodeDibSection(*bitmap);
  return n;
}
}
