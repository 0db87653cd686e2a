// TextOutA with the glyph cache against rendering the same glyphs with FreeType for every call.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/text/glyph_run.h"
#include "platform/gdi32/text/text_painter.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace {

constexpr char kText[] = "The quick brown fox jumps over the lazy dog";
// 43 characters: sizeof counts the terminating null, which must not be drawn.
constexpr int kLength = sizeof(kText) - 1;

// A memory DC over a 32-bit bitmap with an 8-point Tahoma selected, drawing transparently.
class TextBench {
 public:
  TextBench() {
    quenkar::testing::ResetLayer();
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateBitmap(400, 40, 1, 32, nullptr);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    LOGFONTA lf{};
    // A negative height asks for the character height without internal leading: 8 points at 96
    // dots per inch is 8 * 96 / 72, rounded to 11.
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "Tahoma");
    font_ = CreateFontIndirectA(&lf);
    oldFont_ = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
  }
  ~TextBench() {
    // The earlier objects go back first, because a font or bitmap still selected into a DC must
    // not be deleted. The DC goes last, as the selections need it.
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(font_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ oldBitmap_;
  HFONT font_;
  HGDIOBJ oldFont_;
};

void BM_TextOutCachedGlyphs(benchmark::State& state) {
  TextBench bench;
  TextOutA(bench.dc(), 2, 10, kText, kLength);  // the first call fills the cache
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextOutA(bench.dc(), 2, 10, kText, kLength));
  }
  state.SetItemsProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_TextOutCachedGlyphs);

// The same text, each glyph rendered by FreeType and then blended exactly as the cache's are.
void BM_TextOutFreeTypeEachTime(benchmark::State& state) {
  using namespace quenkar::layer;
  TextBench bench;
  DeviceContext& dc = *FindDC(bench.dc());
  RealizedFont& font = *SelectedFont(dc);
  Canvas canvas;
  ResolveCanvas(dc, canvas);
  Surface& surface = *canvas.surface;
  // The surface's rows are contiguous, so its width also serves as the stride, counted in pixels.
  const PixelTarget target{surface.pixels.data(), surface.width, surface.height, surface.width};
  // TextOutA takes y as the top of the character cell by default, so the baseline lies one ascent
  // below 10. This puts the glyphs where the cached benchmark draws them.
  const int baseline = 10 + font.Metrics().tmAscent;
  for (auto _ : state) {
    int pen = 2;
    for (int i = 0; i < kLength; ++i) {
      const auto byte = static_cast<unsigned char>(kText[i]);
      const Glyph glyph = font.RenderGlyph(byte);
      for (int y = 0; y < glyph.rows; ++y) {
        // Rows count downwards while glyph.top counts upwards from the baseline: with a baseline
        // of 21 and a top of 8, the first row is 13. Nothing here clips, so the text must fit the
        // 400 by 40 bitmap.
        std::uint32_t* row = target.pixels + (baseline - glyph.top + y) * target.stride;
        for (int x = 0; x < glyph.width; ++x) {
          const unsigned a = glyph.coverage[std::size_t(y) * glyph.width + x];
          std::uint32_t& p = row[pen + glyph.left + x];
          // Blends colour 0, black, by coverage; pixels without coverage keep the background.
          if (a) p = BlendPixel(p, 0, a);
        }
      }
      // The pen moves by the advance, not the bitmap's width, so spaces and side bearings count.
      pen += font.Advance(byte);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_TextOutFreeTypeEachTime);

void BM_DrawTextCentredLine(benchmark::State& state) {
  TextBench bench;
  RECT rect{0, 0, 400, 40};
  DrawTextA(bench.dc(), kText, kLength, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  for (auto _ : state) {
    // DrawTextA takes a writable rectangle, so each iteration starts from the full one.
    rect = {0, 0, 400, 40};
    benchmark::DoNotOptimize(
        DrawTextA(bench.dc(), kText, kLength, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
  }
  state.SetItemsProcessed(state.iterations() * kLength);
}
BENCHMARK(BM_DrawTextCentredLine);

}  // namespace
