// Drawing text into 32-bit pixels: glyphs blended in the text colour, underline and strike-out,
// all inside a clip region.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/gdi32/text/realized_font.h"

namespace quenkar::layer {

// Rows of 0x00RRGGBB pixels.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
};

// A run of Windows-1252 bytes; `dx`, when given, holds one advance per byte instead of the font's.
struct GlyphRun {
  std::string_view bytes;
  const INT* dx = nullptr;
};

// The run's width: the sum of its advances.
LONG RunWidth(const RealizedFont& font, const GlyphRun& run);

// Disjoint rectangles in target coordinates; only pixels inside them change.
using ClipRects = std::span<const RECT>;

// Draws `run` with the pen starting at `origin` on the baseline, in `colour` (0x00RRGGBB), with
// the underline and strike-out the font asks for. Coverage between 0 and 255 blends the colour
// over what is there; a `binary` target (a monochrome bitmap) takes the colour where coverage
// reaches half and stays untouched elsewhere.
void DrawGlyphRun(RealizedFont& font, const GlyphRun& run, POINT origin, std::uint32_t colour,
                  ClipRects clip, const PixelTarget& target, bool binary = false);

// Fills `rect` where it lies inside `clip` and the target.
void FillClipped(const PixelTarget& target, const RECT& rect, std::uint32_t colour, ClipRects clip);

// `src` laid over `dst` with `coverage` out of 255; the fourth byte becomes 0.
inline std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src, unsigned coverage) {
  // Two channels at a time in 16-bit lanes, each rounded: (s * a + d * (255 - a)) / 255.
  const unsigned rest = 255 - coverage;
  std::uint32_t rb = (src & 0xFF00FF) * coverage + (dst & 0xFF00FF) * rest + 0x800080;
  std::uint32_t g = (src & 0x00FF00) * coverage + (dst & 0x00FF00) * rest + 0x008000;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + ((g >> 8) & 0xFFFF00)) >> 8) & 0x00FF00;
  return rb | g;
}

}  // namespace quenkar::layer
