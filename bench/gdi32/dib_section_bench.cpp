// A small FillRect on a DIB section, whose bits are synced with its surface at each call,
// against the same on a device bitmap; and a pixel written through the pointer before each.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

constexpr int kSide = 1024;

// range(0): the section's depth, negative for bottom-up rows; 0 for a device bitmap of the
// screen's depth.
HBITMAP MakeTarget(int bits, BYTE** pointer) {
  if (bits == 0) return CreateBitmap(kSide, kSide, 1, 32, nullptr);
  struct {
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    RGBQUAD colors[256]{};
  } info;
  info.header.biBitCount = WORD(bits < 0 ? -bits : bits);
  if (bits < 0) info.header.biHeight = kSide;
  for (int i = 0; i < 256; ++i) info.colors[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(255 - i), 0};
  void* p = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                    &p, nullptr, 0);
  *pointer = static_cast<BYTE*>(p);
  return bitmap;
}

void SmallFillRect(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  BYTE* bits = nullptr;
  HBITMAP bitmap = MakeTarget(int(state.range(0)), &bits);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
  const RECT box{100, 100, 116, 116};
  for (auto _ : state) {
    if (bits) ++bits[0];  // the program's write, which the next call takes in
    FillRect(dc, &box, brush);
    benchmark::ClobberMemory();
  }
  SelectObject(dc, previous);
  DeleteObject(brush);
  DeleteDC(dc);
  DeleteObject(bitmap);
}
BENCHMARK(SmallFillRect)->Arg(0)->Arg(8)->Arg(16)->Arg(32)->Arg(-32)->Unit(benchmark::kMicrosecond);

}  // namespace
