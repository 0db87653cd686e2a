/*
 * Moves a glyph into the byte's slot; an earlier glyph there is freed.
 */
#include "platform/gdi32/text/glyph_cache.h"

namespace quenkar::layer {

const Glyph& GlyphCache::Store(unsigned char byte, Glyph glyph) {
  glyphs_[byte] = std::make_unique<const Glyph>(std::move(glyph));
  return *glyphs_[byte];
}

}  // namespace quenkar::layer
