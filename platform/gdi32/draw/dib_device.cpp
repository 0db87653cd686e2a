// CreateDIBitmap and SetDIBitsToDevice: DIB rows into a new device bitmap or straight onto a DC.
#include <cstring>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/draw/dib.h"

namespace quenkar::layer {

namespace {

// The header and colour table of `info` with only `lines` rows: the band SetDIBitsToDevice is
// given. Null when the header is not one this layer reads.
std::vector<BYTE> BandInfo(const BITMAPINFO& info, UINT usage, long long lines) {
  DibLayout layout;
  if (!ReadDibLayout(info, layout)) return {};
  const std::size_t entry = usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
  const std::size_t masks = info.bmiHeader.biCompression == BI_BITFIELDS &&
                                    info.bmiHeader.biSize == sizeof(BITMAPINFOHEADER)
                                ? sizeof(ChannelMasks)
                                : 0;
  std::vector<BYTE> band(info.bmiHeader.biSize + masks + std::size_t(layout.colors) * entry);
  std::memcpy(band.data(), &info, band.size());
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(band.data());
  header->biHeight = LONG(layout.bottomUp ? lines : -lines);
  return band;
}

}  // namespace

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// A bitmap compatible with the DC, of the header's size, with the rows when CBM_INIT asks.
HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit,
                              const void* pjBits, const BITMAPINFO* pbmi, UINT iUsage) try {
  const quenkar::layer::EntryCall entryCall("CreateDIBitmap", hdc, pbmih, flInit, pjBits, pbmi,
                                            iUsage);
  if (!pbmih || pbmih->biSize < sizeof(BITMAPINFOHEADER)) return nullptr;
  const LONG height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
  HBITMAP bitmap = CreateCompatibleBitmap(hdc, pbmih->biWidth, height);
  if (!bitmap || !(flInit & CBM_INIT) || !pjBits) return bitmap;
  if (!pbmi || SetDIBits(hdc, bitmap, 0, UINT(height), pjBits, pbmi, iUsage) == 0) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
} catch (...) {
  return FailForLackOfMemory(HBITMAP{});
}

// The bits hold scan lines [StartScan, StartScan + cLines) of the DIB; the source rectangle is
// in the whole DIB's coordinates. Copied one to one.
int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const void* lpvBits,
                             const BITMAPINFO* lpbmi, UINT ColorUse) try {
  const quenkar::layer::EntryCall entryCall("SetDIBitsToDevice", hdc, xDest, yDest, w, h, xSrc,
                                            ySrc, StartScan, cLines, lpvBits, lpbmi, ColorUse);
  using namespace quenkar::layer;
  if (!FindDC(hdc) || !lpvBits || !lpbmi || cLines == 0) return 0;
  const std::vector<BYTE> band = BandInfo(*lpbmi, ColorUse, cLines);
  if (band.empty() || w > INT32_MAX || h > INT32_MAX) return 0;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(band.data());
  const long long bandY = (long long)ySrc - StartScan;
  if (bandY < INT32_MIN || bandY > INT32_MAX) return 0;
  StretchDIBits(hdc, xDest, yDest, int(w), int(h), xSrc, int(bandY), int(w), int(h), lpvBits, info,
                ColorUse, SRCCOPY);
  return int(cLines);
} catch (...) {
  return FailForLackOfMemory(0);
}
}
