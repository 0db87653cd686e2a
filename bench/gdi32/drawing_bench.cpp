// Software drawing against the plain memory operations it should keep up with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/memory_canvas.h"

namespace {

constexpr int kWidth = 3840, kHeight = 2160;
// 8,294,400 pixels; at four bytes each, one full pass counts as 33,177,600 bytes in the rates
// below.
constexpr std::size_t kPixels = std::size_t(kWidth) * kHeight;

using quenkar::test_support::MemoryCanvas;

void FillRect4K(benchmark::State& state) {
  // The layer is reset before the canvas and brush are made, so both belong to the fresh state.
  // They are created outside the loop and only the fill is timed.
  quenkar::testing::ResetLayer();
  MemoryCanvas target(kWidth, kHeight);
  HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
  const RECT all{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    FillRect(target.dc(), &all, brush);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels * 4));
  DeleteObject(brush);
}
BENCHMARK(FillRect4K)->Unit(benchmark::kMillisecond);

// Rectangles of every size in the same surface: the fill chosen for large ones must not slow
// down the small and medium ones. Consecutive fills move through the surface, as a paint does.
void FillRectIn4K(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  MemoryCanvas target(kWidth, kHeight);
  HBRUSH brush = CreateSolidBrush(RGB(12, 34, 56));
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  int top = 0;
  for (auto _ : state) {
    const RECT rect{0, top, width, top + height};
    FillRect(target.dc(), &rect, brush);
    benchmark::ClobberMemory();
    // Moves down by one height while another whole rectangle still fits, else returns to the top.
    // With height 256 the last top is 1792, since 1792 + 512 exceeds 2160; with 1080 the fills
    // alternate between 0 and 1080.
    top = top + 2 * height > kHeight ? 0 : top + height;
  }
  // The iteration count is widened first, so the whole product is computed in 64 bits.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * width * height * 4);
  DeleteObject(brush);
}
// Each pair is width, then height. 3840 by 9 is one band of the demonstration form at 4K, as (2160
// + 255) / 256 is 9.
BENCHMARK(FillRectIn4K)
    ->Args({16, 16})
    ->Args({362, 1})
    ->Args({256, 256})
    ->Args({3840, 9})
    ->Args({1024, 1024})
    ->Args({3840, 1080});

void PlainFill4K(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(kPixels);
  std::uint32_t value = 0x00383822;
  for (auto _ : state) {
    std::uint32_t* p = pixels.data();
    for (std::size_t i = 0; i < kPixels; ++i) p[i] = value;
    // Lets the pointer escape, so that the clobber after it makes the compiler treat the stores as
    // observed; otherwise it could drop them.
    benchmark::DoNotOptimize(p);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels * 4));
}
BENCHMARK(PlainFill4K)->Unit(benchmark::kMillisecond);

void BitBltSrcCopy4K(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  MemoryCanvas source(kWidth, kHeight), target(kWidth, kHeight);
  // Writes every source pixel before timing starts, leaving only the copy in the loop.
  PatBlt(source.dc(), 0, 0, kWidth, kHeight, WHITENESS);
  for (auto _ : state) {
    BitBlt(target.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels * 4));
}
BENCHMARK(BitBltSrcCopy4K)->Unit(benchmark::kMillisecond);

void Memcpy4K(benchmark::State& state) {
  // Both vectors are filled on construction, so no iteration pays for touching their memory the
  // first time.
  std::vector<std::uint32_t> from(kPixels, 0xFFFFFFFF), to(kPixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kPixels * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixels * 4));
}
BENCHMARK(Memcpy4K)->Unit(benchmark::kMillisecond);

void GetPixelMemoryDC(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  MemoryCanvas target(256, 256);
  int i = 0;
  for (auto _ : state) {
    // The low byte of i is x and the next byte is y, so the reads go row by row and start over
    // after 65,536: i = 300 reads (44, 1).
    benchmark::DoNotOptimize(GetPixel(target.dc(), i & 255, (i >> 8) & 255));
    ++i;
  }
}
BENCHMARK(GetPixelMemoryDC);

void SetPixelMemoryDC(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  MemoryCanvas target(256, 256);
  int i = 0;
  for (auto _ : state) {
    // The colour follows the counter, so neighbouring writes differ in value as well as in place.
    benchmark::DoNotOptimize(SetPixel(target.dc(), i & 255, (i >> 8) & 255, COLORREF(i)));
    ++i;
  }
}
BENCHMARK(SetPixelMemoryDC);

}  // namespace

// A million self-crossing points into 200 x 200: every row meets a large share of the edges.
// Argument 0 fills and outlines; 1 fills only (NULL_PEN), the edge-table part on its own.
void PolygonSelfCrossing(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  MemoryCanvas target(200, 200);
  std::vector<POINT> points(1000000);
  std::uint32_t seed = 12345;
  for (POINT& p : points) {
    // A fixed seed and unsigned wrap-around give the same points on every run. The remainders keep
    // both coordinates within 0 to 199, inside the canvas: the first step yields 87,628,868, hence
    // the point (68, 137).
    seed = seed * 1664525u + 1013904223u;
    p = {LONG(seed % 200), LONG((seed >> 16) % 200)};
  }
  SetPolyFillMode(target.dc(), WINDING);
  if (state.range(0) == 1) SelectObject(target.dc(), GetStockObject(NULL_PEN));
  for (auto _ : state) {
    Polygon(target.dc(), points.data(), int(points.size()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PolygonSelfCrossing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
