// A font description made concrete at one DPI: a FreeType face at a pixel size, its Windows
// metrics, advance widths and rendered glyphs.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/gdi32/text/font_description.h"
#include "platform/gdi32/text/freetype.h"
#include "platform/gdi32/text/glyph_cache.h"
#include "platform/win32/gdi32_text.h"

namespace quenkar::layer {

// Text widths saturate here, so that positions plus widths stay far from overflowing.
inline constexpr LONG kMaxTextWidth = 1 << 28;

// A horizontal line drawn with the text: rows [baseline + offset, baseline + offset + thickness).
struct TextLine {
  int offset = 0;
  int thickness = 1;
};

class RealizedFont {
 public:
  // Null when the size is unusable (more than 16384 pixels) or FreeType refuses the face.
  static std::unique_ptr<RealizedFont> Create(std::shared_ptr<FontFile> file,
                                              const FontDescription& description, int dpi);
  ~RealizedFont();
  RealizedFont(const RealizedFont&) = delete;
  RealizedFont& operator=(const RealizedFont&) = delete;

  const FontDescription& Description() const { return description_; }
  const std::string& FamilyName() const { return family_; }
  // The whole metrics; the first call loads every glyph for the widest advance.
  const TEXTMETRICA& Metrics() const;
  // The metrics of the cell (height, ascent, descent, leading, average width): all but the
  // widest advance, which the cell's users do not need.
  const TEXTMETRICA& CellMetrics() const { return metrics_; }
  LONG Advance(unsigned char byte) const;
  LONG TextWidth(std::string_view bytes) const;

  TextLine Underline() const { return underline_; }
  TextLine StrikeOut() const { return strikeOut_; }

  // The glyph of `byte` from the cache, rendered on first use. Glyphs too large to keep are
  // rendered into `scratch` and returned from there.
  const Glyph& CachedGlyph(unsigned char byte, Glyph& scratch);

  // Renders with FreeType, bypassing the cache.
  Glyph RenderGlyph(unsigned char byte) const;

 private:
  RealizedFont(std::shared_ptr<FontFile> file, FT_Size size, const FontDescription& description);
  // Loads the (hinted, synthesised) outline of `byte` into the face's glyph slot; returns the
  // advance in pixels, or nothing when the face has no usable glyph at all.
  std::optional<LONG> LoadGlyph(unsigned char byte) const;
  void ComputeMetrics(double em, LONG ascent, LONG descent, int dpi);

  std::shared_ptr<FontFile> file_;
  FT_Size size_;
  FontDescription description_;
  std::string family_;
  bool monochrome_ = false;
  bool synthBold_ = false;
  bool synthItalic_ = false;
  FT_Pos boldStrength_ = 0;  // 26.6 pixels added to every glyph's width
  mutable std::array<LONG, 256> advances_{};
  mutable std::bitset<256> advanceKnown_;
  mutable TEXTMETRICA metrics_{};  // tmMaxCharWidth is set by the first Metrics()
  mutable bool widestKnown_ = false;
  TextLine underline_;
  TextLine strikeOut_;
  GlyphCache glyphs_;
};

}  // namespace quenkar::layer
