// One paint of the demonstration form (WM_PAINT through the dispatcher: 256 brush rebuilds and
// canvas fills) against filling the same pixels with a plain loop and, at 4K, with streaming
// stores, and the parts of one band.
#include <benchmark/benchmark.h>

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "application/application.h"
#include "demo/demo.h"
#include "graphics/brush.h"
#include "platform/testing.h"
#include "window/form_class.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

// A fresh layer with the demonstration form shown, its client area of the given size.
std::unique_ptr<TForm> ShowDemo(std::int32_t clientWidth, std::int32_t clientHeight) {
  testing::ResetLayer();
  testing::SetScreenSize(std::max(1280, clientWidth + 200), std::max(1024, clientHeight + 200));
  RegisterFormClass(kFormClassName);
  auto form = std::make_unique<TForm>();
  StartDemo(*form);
  Run(Application);
  SetWidth(*form, clientWidth + (form->Width - ClientWidth(*form)));
  SetHeight(*form, clientHeight + (form->Height - ClientHeight(*form)));
  Run(Application);
  return form;
}

void PaintOnce(TForm& form) {
  ::InvalidateRect(form.Handle, nullptr, FALSE);
  ::UpdateWindow(form.Handle);
}

void BM_DemoPaint(benchmark::State& state) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  auto form = ShowDemo(width, height);
  if (ClientWidth(*form) != width || ClientHeight(*form) != height) {
    state.SkipWithError("client area not reached");
    return;
  }
  for (auto _ : state) PaintOnce(*form);
  state.counters["pixels"] = static_cast<double>(width) * height;
  state.counters["per_band"] = benchmark::Counter(
      256, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The demo's 256 bands written into a buffer of the same pixels by `fill(first, last, colour)`.
template <class Fill>
void FillBands(benchmark::State& state, Fill fill) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const std::int32_t bandHeight = (height + 255) / 256;
  for (auto _ : state) {
    for (std::int32_t band = 0; band < 256; ++band) {
      const std::int32_t top = std::min(height, band * bandHeight);
      const std::int32_t bottom = std::min(height, top + bandHeight);
      fill(pixels.data() + static_cast<std::ptrdiff_t>(top) * width,
           pixels.data() + static_cast<std::ptrdiff_t>(bottom) * width,
           static_cast<std::uint32_t>(BandColor(band) & 0x00FFFFFF));
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

// A plain loop (what wmemset does).
void BM_PlainFill(benchmark::State& state) {
  FillBands(state, [](std::uint32_t* first, std::uint32_t* last, std::uint32_t color) {
    std::fill(first, last, color);
  });
}

// Streaming (non-temporal) stores: the machine's write limit for a surface larger than the
// caches.
void BM_StreamingFill(benchmark::State& state) {
  FillBands(state, [](std::uint32_t* p, std::uint32_t* end, std::uint32_t color) {
    while (p < end && reinterpret_cast<std::uintptr_t>(p) % 16 != 0) *p++ = color;
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    for (; end - p >= 4; p += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p), four);
    while (p < end) *p++ = color;
    _mm_sfence();
  });
}

// The same 256 bands through FillRect on one window DC with one brush: what the paint costs
// beyond this is the toolkit's and the DC's work around each band.
void BM_BandsThroughFillRect(benchmark::State& state) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  auto form = ShowDemo(width, height);
  HDC dc = ::GetDC(form->Handle);
  HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 255));
  const std::int32_t bandHeight = (height + 255) / 256;
  for (auto _ : state) {
    for (std::int32_t band = 0; band < 256; ++band) {
      const RECT rect{0, band * bandHeight, width, (band + 1) * bandHeight};
      ::FillRect(dc, &rect, brush);
    }
  }
  ::DeleteObject(brush);
  ::ReleaseDC(form->Handle, dc);
}

// The parts of one band at the demonstration's size: each benchmark does one band's worth.
void BM_BandGetDC(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  for (auto _ : state) {
    HDC dc = ::GetDC(form->Handle);
    ::ReleaseDC(form->Handle, dc);
  }
}

void BM_BandSelectObjects(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  HDC dc = ::GetDC(form->Handle);
  TCanvas& canvas = form->Canvas;
  for (auto _ : state) {
    HGDIOBJ font = ::SelectObject(dc, canvas.Font.Handle);
    HGDIOBJ brush = ::SelectObject(dc, canvas.Brush.Handle);
    HGDIOBJ pen = ::SelectObject(dc, canvas.Pen.Handle);
    const int mode = ::SetROP2(dc, canvas.Pen.Mode);
    ::SetROP2(dc, mode);
    ::SelectObject(dc, font);
    ::SelectObject(dc, brush);
    ::SelectObject(dc, pen);
  }
  ::ReleaseDC(form->Handle, dc);
}

void BM_BandBrushRebuild(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  std::int32_t band = 0;
  for (auto _ : state) {
    SetColor(form->Canvas.Brush, BandColor(band));
    band = (band + 1) & 255;
  }
}

void BM_BandClientWidth(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  for (auto _ : state) benchmark::DoNotOptimize(ClientWidth(*form));
}

void BM_BandFill(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  HDC dc = ::GetDC(form->Handle);
  const RECT band{0, 100, 370, 101};
  for (auto _ : state) ::FillRect(dc, &band, form->Canvas.Brush.Handle);
  ::ReleaseDC(form->Handle, dc);
}

void BM_BandCanvasFill(benchmark::State& state) {
  auto form = ShowDemo(370, 250);
  const RECT band{0, 100, 370, 101};
  std::int32_t i = 0;
  for (auto _ : state) {
    SetColor(form->Canvas.Brush, BandColor(i));
    FillRect(form->Canvas, band);
    i = (i + 1) & 255;
  }
}

BENCHMARK(BM_DemoPaint)->Args({370, 250})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFill)->Args({370, 250})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreamingFill)->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BandsThroughFillRect)
    ->Args({370, 250})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BandGetDC);
BENCHMARK(BM_BandSelectObjects);
BENCHMARK(BM_BandBrushRebuild);
BENCHMARK(BM_BandClientWidth);
BENCHMARK(BM_BandFill);
BENCHMARK(BM_BandCanvasFill);

}  // namespace
}  // namespace quenkar
