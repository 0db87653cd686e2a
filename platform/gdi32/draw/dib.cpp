// GetDIBits, SetDIBits and StretchDIBits.
#include "platform/gdi32/draw/dib.h"
#include "platform/core/call_trace.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/blit.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/palette_object.h"
#include "platform/gdi32/objects/pixel_rows.h"

namespace quenkar::layer {

bool ReadDibLayout(const BITMAPINFO& info, DibLayout& layout) {
  const BITMAPINFOHEADER& header = info.bmiHeader;
  // Larger header versions begin with the same 40 bytes, so a longer biSize is accepted; it also
  // tells where the colour table starts.
  if (header.biSize < sizeof(BITMAPINFOHEADER)) return false;
  const int bpp = header.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  // Clears whatever the caller's struct held, so that colors stays 0 for the depths without a
  // table. After a false return the layout may be partly filled and must not be used.
  layout = DibLayout{};
  if (header.biCompression == BI_BITFIELDS) {
    if (bpp != 16 && bpp != 32) return false;
    std::memcpy(&layout.masks, reinterpret_cast<const BYTE*>(&info) + sizeof header,
                sizeof layout.masks);
    if (!UsableMasks(layout.masks, bpp)) return false;
  } else if (header.biCompression != BI_RGB) {
    return false;
  }
  // INT32_MIN has no positive counterpart in 32 bits, so it is refused before the height is
  // negated below.
  if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN) return false;
  layout.width = header.biWidth;
  layout.height = header.biHeight > 0 ? header.biHeight : -header.biHeight;
  layout.bottomUp = header.biHeight > 0;
  layout.bitsPixel = bpp;
  // Rounds the row's bits up to whole DWORDs: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 DWORDs, 16 bytes. The product is 64-bit because the width has not passed the size limit yet.
  layout.stride = (((long long)layout.width * bpp + 31) / 32) * 4;
  if (!FitsBitmapLimit(layout.width, layout.height)) return false;
  if (bpp > 8) return true;
  const DWORD maxColors = DWORD(1) << bpp;
  if (header.biClrUsed > maxColors) return false;  // compared unsigned: no count is negative
  // A count of 0 means a full table, 16 entries at 4 bits.
  layout.colors = int(header.biClrUsed ? header.biClrUsed : maxColors);
  return true;
}

std::vector<std::uint32_t> DibColorTable(const BITMAPINFO& info, const DibLayout& layout,
                                         UINT usage) {
  std::vector<std::uint32_t> table(std::size_t(layout.colors), 0);
  // The colour table follows the header, whatever version the header is.
  const BYTE* colors = reinterpret_cast<const BYTE*>(&info) + info.bmiHeader.biSize;
  for (int i = 0; i < layout.colors; ++i) {
    if (usage == DIB_PAL_COLORS) {
      WORD index;
      // Entries are copied out with memcpy because the table may start at an address not aligned
      // for them.
      std::memcpy(&index, colors + 2 * i, sizeof index);
      // PALETTEINDEX sets the high byte that sends ResolveColor to the default palette; an index
      // past its end takes entry 0.
      table[std::size_t(i)] = RgbToPixel(ResolveColor(PALETTEINDEX(index)));
    } else {
      RGBQUAD q;
      std::memcpy(&q, colors + 4 * i, sizeof q);
      table[std::size_t(i)] =
          std::uint32_t(q.rgbRed) << 16 | std::uint32_t(q.rgbGreen) << 8 | q.rgbBlue;
    }
  }
  return table;
}

// The layout decides the row count and direction, not the header in `info`, which lets SetDIBits
// unpack just a band. `bits` must hold stride * height bytes. In a bottom-up DIB of 3 rows, stored
// row 0 lands in surface row 2.
Surface UnpackDib(const BITMAPINFO& info, const DibLayout& layout, const void* bits, UINT usage) {
  const std::vector<std::uint32_t> table = DibColorTable(info, layout, usage);
  Surface out(layout.width, layout.height);
  const BYTE* base = static_cast<const BYTE*>(bits);
  const RowFormat format{layout.bitsPixel, table, layout.masks};
  for (int r = 0; r < layout.height; ++r)
    DecodeRow(base + layout.stride * r, format,
              out.Row(layout.bottomUp ? layout.height - 1 - r : r), layout.width);
  return out;
}

namespace {

// The scan lines [start, start + count) of a DIB `rows` high, as bitmap rows; DIB line 0 is
// the bottom row of a bottom-up DIB.
int BitmapRow(const DibLayout& layout, int height, int line) {
  return layout.bottomUp ? height - 1 - line : line;
}

// What GetDIBits fills in every header it is given: the whole image's size, and a full
// colour table (biClrUsed 0) for the indexed depths.
void FillSizes(BITMAPINFOHEADER& header) {
  header.biPlanes = 1;
  // Widened before negating, because this runs before ReadDibLayout has refused INT32_MIN.
  const long long rows = header.biHeight < 0 ? -(long long)header.biHeight : header.biHeight;
  header.biSizeImage = DWORD(((long long)header.biWidth * header.biBitCount + 31) / 32 * 4 * rows);
  header.biClrUsed = 0;
  header.biClrImportant = 0;
}

// The caller's BITMAPINFO must have room for four bytes per table entry after its header.
void WriteColorTable(BITMAPINFO& info, std::span<const std::uint32_t> table) {
  BYTE* colors = reinterpret_cast<BYTE*>(&info) + info.bmiHeader.biSize;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // RGBQUAD starts with blue, which is the pixel's low byte: 0x00112233 gives blue 0x33, green
    // 0x22, red 0x11.
    const RGBQUAD q{BYTE(table[i]), BYTE(table[i] >> 8), BYTE(table[i] >> 16), 0};
    std::memcpy(colors + 4 * i, &q, sizeof q);
  }
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// With no buffer, the header describes the bitmap (at its own depth unless one is asked);
// with one, the caller's header says which rows to write and how.
int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                     LPBITMAPINFO lpbmi, UINT usage) try {
  const quenkar::layer::EntryCall entryCall("GetDIBits", hdc, hbm, start, cLines, lpvBits, lpbmi,
                                            usage);
  using namespace quenkar::layer;
  const BitmapObject* bitmap = FindLiveObject<BitmapObject>(hbm);
  if (!FindDC(hdc) || !bitmap || !lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
    return 0;
  BITMAPINFOHEADER& header = lpbmi->bmiHeader;
  const Surface& pixels = bitmap->pixels;
  const bool headerOnly = !lpvBits && header.biBitCount == 0;
  // A query without a buffer takes its size from the bitmap. If it names a depth it still goes on
  // to receive the colour table, and leaves just before the rows are copied.
  if (!lpvBits) {
    header.biWidth = pixels.width;
    header.biHeight = pixels.height;
    header.biCompression = BI_RGB;
    if (headerOnly) header.biBitCount = WORD(bitmap->bitsPixel);
  }
  // The table is written as RGBQUADs only, so any other usage is refused, except in the
  // header-only query, which writes no table.
  if (usage != DIB_RGB_COLORS && !headerOnly) return 0;
  // Has to come before ReadDibLayout: it zeroes biClrUsed, so a count left in the caller's header
  // can neither fail the check nor shorten the table.
  FillSizes(header);
  DibLayout layout;
  if (!ReadDibLayout(*lpbmi, layout)) return 0;
  // Returns before WriteColorTable, so this query needs room for the header alone.
  if (headerOnly) return pixels.height;
  // A DIB section at its own depth keeps its own colours (the entries it lacks black).
  std::span<const std::uint32_t> table = DeviceColors(layout.bitsPixel);
  // Declared outside the block below because `table` becomes a view of it and is used until the
  // last row is encoded.
  std::vector<std::uint32_t> own;
  if (bitmap->dib && bitmap->bitsPixel == layout.bitsPixel && !table.empty()) {
    own = bitmap->dib->colors;
    own.resize(table.size(), 0);
    table = own;
  }
  WriteColorTable(*lpbmi, table);
  const RowFormat format{layout.bitsPixel, table, layout.masks};
  if (!lpvBits) return pixels.height;
  const int width = std::min(layout.width, pixels.width);
  BYTE* out = static_cast<BYTE*>(lpvBits);
  int copied = 0;
  // 64-bit arithmetic keeps start + cLines from wrapping, and the layout's height ends the loop
  // however large cLines is.
  for (long long line = start; line < (long long)start + cLines && line < layout.height; ++line) {
    const int row = BitmapRow(layout, pixels.height, int(line));
    if (row < 0 || row >= pixels.height) continue;
    EncodeRow(pixels.Row(row), width, format, out + layout.stride * (line - start));
    ++copied;
  }
  return copied;
} catch (...) {
  return FailForLackOfMemory(0);
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                     const BITMAPINFO* lpbmi, UINT ColorUse) try {
  const quenkar::layer::EntryCall entryCall("SetDIBits", hdc, hbm, start, cLines, lpBits, lpbmi,
                                            ColorUse);
  using namespace quenkar::layer;
  (void)hdc;  // the DC only matters for palette-relative colours, which resolve alike here
  BitmapObject* bitmap = FindLiveObject<BitmapObject>(hbm);
  DibLayout layout;
  if (!bitmap || bitmap->stock || !lpBits || !lpbmi || !ReadDibLayout(*lpbmi, layout)) return 0;
  // Only the scan lines asked for are read from the caller's buffer.
  const long long first = start,
                  last = std::min<long long>((long long)start + cLines, layout.height);
  if (first >= last) return 0;
  // The band is unpacked as if top-down so that row i of `rows` is scan line first + i. BitmapRow
  // then does the flip against the whole bitmap: for a bottom-up DIB with start 4 and a bitmap 10
  // high, row 0 goes to row 5. Flipping in UnpackDib as well would turn the band over twice.
  DibLayout part = layout;
  part.height = int(last - first);
  part.bottomUp = false;
  const Surface rows = UnpackDib(*lpbmi, part, lpBits, ColorUse);
  Surface& pixels = bitmap->pixels;
  const int width = std::min(layout.width, pixels.width);
  int copied = 0;
  for (int i = 0; i < part.height; ++i) {
    const int row = BitmapRow(layout, pixels.height, int(first) + i);
    if (row < 0 || row >= pixels.height) continue;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = rows.Row(i)[x];
      // Monochrome bitmaps take only black or white: grey 0x808080 sums to 384 and becomes white,
      // 0x7F7F7F sums to 381 and becomes black.
      pixels.Row(row)[x] = bitmap->Monochrome() ? MonochromePixel(PixelToRgb(p)) : p;
    }
    ++copied;
  }
  // Counts the rows that landed in the bitmap, not those asked for; CreateDIBitmap takes 0 as
  // failure and deletes its bitmap.
  return copied;
} catch (...) {
  return FailForLackOfMemory(0);
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                         int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                         const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) try {
  const quenkar::layer::EntryCall entryCall("StretchDIBits", hdc, xDest, yDest, DestWidth,
                                            DestHeight, xSrc, ySrc, SrcWidth, SrcHeight, lpBits,
                                            lpbmi, iUsage, rop);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  DibLayout layout;
  if (!dc || !lpBits || !lpbmi || !ReadDibLayout(*lpbmi, layout)) return 0;
  // Unpacks every row the header declares, whatever the source rectangle, so the buffer must hold
  // them all. SetDIBitsToDevice therefore passes a header whose height is cut down to its band.
  const Surface image = UnpackDib(*lpbmi, layout, lpBits, iUsage);
  BlitSource source;
  source.surface = &image;
  // The image belongs to no DC, so its clip is one rectangle covering all of it.
  source.clip.assign(1, RECT{0, 0, image.width, image.height});
  source.clipBounds = source.clip.front();
  source.background = RgbToPixel(ResolveColor(dc->state.bkColor));
  // Source rows of a bottom-up DIB count from its bottom edge.
  long long sy = ySrc;
  // Turns the bottom-based start into a top row of the unpacked image: height 100, ySrc 10 and
  // SrcHeight 20 give row 70.
  if (layout.bottomUp) sy = (long long)layout.height - ySrc - SrcHeight;
  if (!Blit(*dc, {xDest, yDest, DestWidth, DestHeight}, &source, {xSrc, sy, SrcWidth, SrcHeight},
            rop))
    return 0;
  // Reports the height of the source rectangle, without its sign, rather than the rows that
  // survived clipping.
  return SrcHeight < 0 ? -SrcHeight : SrcHeight;
} catch (...) {
  return FailForLackOfMemory(0);
}
}
