/*
 * Turns a run of bytes into pixels by walking a pen along the baseline. For each byte near the
 * target, DrawGlyphRun gets a glyph from the font and blends it once per clip rectangle, then
 * moves the pen on. Underline and strike-out come last, spanning from the origin to where the pen
 * stopped, through the same FillClipped that plain fills use.
 */
#include "platform/gdi32/text/glyph_run.h"

#include <algorithm>
#include <utility>

namespace quenkar::layer {

namespace {

RECT TargetBounds(const PixelTarget& target) {
  return {0, 0, target.width, target.height};
}

void BlendGlyph(const Glyph& glyph, int x, int y, std::uint32_t colour, const RECT& clip,
                const PixelTarget& target, bool binary) {
  const RECT box = Intersection({x, y, x + glyph.width, y + glyph.rows}, clip);
  if (IsEmpty(box)) return;
  for (LONG row = box.top; row < box.bottom; ++row) {
    // Skips what the clip cuts off: with x at -3 and the box starting at 0, reading starts at the
    // fourth column.
    const std::uint8_t* coverage =
        glyph.coverage.data() + std::size_t(row - y) * glyph.width + (box.left - x);
    std::uint32_t* dst = target.pixels + row * target.stride + box.left;
    for (LONG col = box.left; col < box.right; ++col, ++coverage, ++dst) {
      const unsigned a = *coverage;
      if (a == 255 || (binary && a >= 128)) {
        *dst = colour;
      } else if (a != 0 && !binary) {
        *dst = BlendPixel(*dst, colour, a);
      }
    }
  }
}

void FillRect(const PixelTarget& target, const RECT& r, std::uint32_t colour) {
  for (LONG row = r.top; row < r.bottom; ++row) {
    std::uint32_t* dst = target.pixels + row * target.stride;
    std::fill(dst + r.left, dst + r.right, colour);
  }
}

}  // namespace

LONG RunWidth(const RealizedFont& font, const GlyphRun& run) {
  if (!run.dx) return font.TextWidth(run.bytes);
  long long width = 0;
  for (std::size_t i = 0; i < run.bytes.size(); ++i) width += run.dx[i];
  return static_cast<LONG>(std::clamp<long long>(width, -kMaxTextWidth, kMaxTextWidth));
}

void DrawGlyphRun(RealizedFont& font, const GlyphRun& run, POINT origin, std::uint32_t colour,
                  ClipRects clip, const PixelTarget& target, bool binary) {
  const RECT bounds = TargetBounds(target);
  // The fourth byte is cleared so that full coverage stores the same form of pixel as BlendPixel.
  colour &= 0x00FFFFFF;
  Glyph scratch;
  // 64-bit pen positions: explicit advances may be anything.
  long long penX = origin.x;
  // Glyphs may stick out from their pen position, hence the margin. With a 16-pixel cell it is 64:
  // a pen at -70 draws nothing but still advances. The test also keeps the narrowing of penX to
  // int below in range.
  const long long reach = std::max<long long>(font.CellMetrics().tmHeight, 1) * 4;
  for (std::size_t i = 0; i < run.bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(run.bytes[i]);
    if (penX > -reach && penX < target.width + reach) {
      const Glyph& glyph = font.CachedGlyph(byte, scratch);
      if (!glyph.coverage.empty()) {
        const int x = static_cast<int>(penX) + glyph.left;
        const int y = origin.y - glyph.top;
        // The rectangles must not overlap, or a partly covered pixel would be blended twice.
        for (const RECT& r : clip) {
          BlendGlyph(glyph, x, y, colour, Intersection(r, bounds), target, binary);
        }
      }
    }
    penX += run.dx ? run.dx[i] : font.Advance(byte);
  }

  const FontDescription& d = font.Description();
  // Negative advances can leave the pen left of the origin, so the ends are sorted. One pixel
  // beyond the target is enough to cover it and fits a LONG.
  const auto left = static_cast<LONG>(
      std::clamp<long long>(std::min<long long>(origin.x, penX), -1, target.width + 1));
  const auto right = static_cast<LONG>(
      std::clamp<long long>(std::max<long long>(origin.x, penX), -1, target.width + 1));
  for (const auto& [wanted, line] :
       {std::pair{d.underline, font.Underline()}, std::pair{d.strikeOut, font.StrikeOut()}}) {
    if (!wanted) continue;
    const LONG top = origin.y + line.offset;
    FillClipped(target, {left, top, right, top + line.thickness}, colour, clip);
  }
}

void FillClipped(const PixelTarget& target, const RECT& rect, std::uint32_t colour,
                 ClipRects clip) {
  const RECT area = Intersection(rect, TargetBounds(target));
  if (IsEmpty(area)) return;
  colour &= 0x00FFFFFF;
  for (const RECT& r : clip) {
    const RECT part = Intersection(r, area);
    if (!IsEmpty(part)) FillRect(target, part, colour);
  }
}

}  // namespace quenkar::layer
