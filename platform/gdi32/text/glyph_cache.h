// Rendered glyphs of one realised font, by Windows-1252 byte, so that text costs a blend per glyph
// instead of a FreeType rendering.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quenkar::layer {

// A glyph's coverage bitmap, placed relative to the pen on the baseline.
struct Glyph {
  int left = 0;  // columns from the pen to the bitmap's first column
  int top = 0;   // rows from the bitmap's first row down to the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // rows * width, 0 (untouched) to 255 (text colour)
};

class GlyphCache {
 public:
  // Glyphs of huge fonts are rendered for each use instead of kept, so that a font hundreds of
  // pixels high cannot hold hundreds of megabytes.
  static bool Keeps(const Glyph& glyph) { return glyph.coverage.size() <= 64 * 1024; }

  const Glyph* Find(unsigned char byte) const { return glyphs_[byte].get(); }
  const Glyph& Store(unsigned char byte, Glyph glyph);

 private:
  std::array<std::unique_ptr<const Glyph>, 256> glyphs_;
};

}  // namespace quenkar::layer
