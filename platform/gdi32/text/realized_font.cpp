/*
 * Builds a font at one pixel size and measures and renders its glyphs through FreeType. Create
 * picks the em size, sets the synthesis flags and then computes the metrics, which already load a
 * glyph. LoadGlyph is the common step: Advance keeps its returned width, while RenderGlyph goes on
 * with the outline it leaves in the face's single glyph slot. Any other load on that face replaces
 * the slot, so loading and rendering must follow each other directly.
 */
#include "platform/gdi32/text/realized_font.h"

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "platform/core/windows_1252.h"

namespace quenkar::layer {

namespace {

constexpr double kMaxEmPixels = 16384;
constexpr FT_Fixed kItalicShear = 0x0366A;  // about 12 degrees, the usual synthetic slant

// Halves away from zero, as GDI rounds.
LONG Round(double v) {
  return static_cast<LONG>(std::lround(v));
}

// The face's Windows ascent and descent in font units: what a Windows font cell is made of.
struct CellUnits {
  double ascent;
  double descent;
};

// Tries the OS/2 table's Windows values, then the face's own ascender and descender, then an 80 to
// 20 split of the em. FreeType marks a missing OS/2 table with version 0xFFFF.
CellUnits WindowsCell(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    return {double(os2->usWinAscent), double(os2->usWinDescent)};
  }
  if (face->ascender - face->descender > 0) {
    return {double(face->ascender), double(-face->descender)};
  }
  return {face->units_per_EM * 0.8, face->units_per_EM * 0.2};
}

// The em height in pixels that a LOGFONTA height asks for.
double EmPixels(LONG height, const CellUnits& cell, double unitsPerEm, int dpi) {
  // A negative height is the em itself, a positive one the whole cell. With a cell of 1900 + 500
  // units and an em of 2048, height 20 gives 20 * 2048 / 2400, about 17.07 pixels. Height 0 at 96
  // DPI gives 11.
  if (height < 0) return -double(height);
  if (height > 0) return height * unitsPerEm / (cell.ascent + cell.descent);
  return Round(8.0 * dpi / 72.0);  // the user-interface font's 8 points
}

}  // namespace

std::unique_ptr<RealizedFont> RealizedFont::Create(std::shared_ptr<FontFile> file,
                                                   const FontDescription& description, int dpi) {
  if (!file) return nullptr;
  if (dpi <= 0) dpi = 96;
  FT_Face face = file->Face();
  const CellUnits cell = WindowsCell(face);
  const double unitsPerEm = face->units_per_EM;
  const double em = EmPixels(description.height, cell, unitsPerEm, dpi);
  // The negated comparison refuses NaN as well. The height has its own test because a cell can be
  // over the limit while its em is not: 18000 with the cell above gives an em of 15360.
  if (!(em <= kMaxEmPixels) || std::abs(double(description.height)) > kMaxEmPixels) return nullptr;

  FT_Size size = nullptr;
  if (FT_New_Size(face, &size) != 0) return nullptr;
  // From here the font owns `size`, so the early returns below release it through the destructor.
  std::unique_ptr<RealizedFont> font(new RealizedFont(file, size, description));
  FT_Activate_Size(size);
  // Sizes are in 1/64 pixel: at 72 DPI a point is one pixel, so the em passes through unscaled.
  // Anything below one pixel is raised to one.
  const auto charSize = static_cast<FT_F26Dot6>(Round(std::max(em, 1.0) * 64));
  if (FT_Set_Char_Size(face, 0, charSize, 72, 72) != 0) return nullptr;

  font->family_ = face->family_name ? face->family_name : "";
  font->monochrome_ = description.quality == NONANTIALIASED_QUALITY;
  // What the face lacks is synthesised (fontconfig's own synthesis hints are not applied here).
  font->synthBold_ = IsBold(description) && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  font->synthItalic_ = description.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
  // One pixel per 24 of em, at least one: an em of 48 gives 2 pixels, stored as 128.
  font->boldStrength_ = 64 * std::max(LONG{1}, Round(em / 24));

  LONG ascent = 0;
  LONG descent = 0;
  if (description.height > 0) {
    // The descent takes the remainder so that the two add up to exactly the height asked for. With
    // 1900 + 500 units and height 20, the ascent is 15.83, rounded to 16, and the descent 4.
    ascent = Round(cell.ascent * description.height / (cell.ascent + cell.descent));
    descent = description.height - ascent;
  } else {
    ascent = Round(cell.ascent * em / unitsPerEm);
    descent = Round(cell.descent * em / unitsPerEm);
  }
  // Has to follow the settings above: the average width loads 'x', which depends on the active
  // size, the monochrome flag and the synthesis.
  font->ComputeMetrics(em, ascent, descent, dpi);
  return font;
}

RealizedFont::RealizedFont(std::shared_ptr<FontFile> file, FT_Size size,
                           const FontDescription& description)
    : file_(std::move(file)), size_(size), description_(description) {}

// The body runs before `file_` gives up its share, so the size goes while its face still exists.
RealizedFont::~RealizedFont() {
  FT_Done_Size(size_);
}

void RealizedFont::ComputeMetrics(double em, LONG ascent, LONG descent, int dpi) {
  FT_Face face = file_->Face();
  const CellUnits cell = WindowsCell(face);
  const double scale = em / face->units_per_EM;

  TEXTMETRICA& m = metrics_;
  m.tmAscent = ascent;
  m.tmDescent = descent;
  m.tmHeight = ascent + descent;
  // The part of the cell beyond the em: 20 - 17 = 3 in the example of height 20.
  m.tmInternalLeading = std::max(LONG{0}, m.tmHeight - Round(em));
  m.tmExternalLeading = Round(std::max(0.0, face->height - (cell.ascent + cell.descent)) * scale);
  m.tmAveCharWidth = Advance('x');
  m.tmWeight = description_.weight == 0 ? FW_NORMAL : description_.weight;
  m.tmOverhang = 0;
  m.tmDigitizedAspectX = dpi;
  m.tmDigitizedAspectY = dpi;
  m.tmFirstChar = 0x20;
  m.tmLastChar = 0xFF;
  m.tmDefaultChar = 0x1F;
  m.tmBreakChar = 0x20;
  m.tmItalic = description_.italic ? 1 : 0;
  m.tmUnderlined = description_.underline ? 1 : 0;
  m.tmStruckOut = description_.strikeOut ? 1 : 0;
  BYTE family = FF_SWISS;
  switch (ClassifyFace(description_.face, description_.pitchAndFamily)) {
    case FaceClass::Mono:
      family = FF_MODERN;
      break;
    case FaceClass::Serif:
      family = FF_ROMAN;
      break;
    case FaceClass::Sans:
      break;
  }
  // Despite its name, TMPF_FIXED_PITCH set means variable pitch, so fixed-width faces go without
  // it.
  m.tmPitchAndFamily = static_cast<BYTE>(family | TMPF_VECTOR | TMPF_TRUETYPE |
                                         (FT_IS_FIXED_WIDTH(face) ? 0 : TMPF_FIXED_PITCH));
  m.tmCharSet = description_.charSet == DEFAULT_CHARSET ? ANSI_CHARSET : description_.charSet;

  // Lines stay inside the cell: the underline in the descent, the strike-out in the ascent.
  underline_.thickness = std::max(LONG{1}, Round(face->underline_thickness * scale));
  // FreeType gives the centre of the underline, negative below the baseline; half the thickness is
  // taken off to reach its top row.
  const LONG below = Round(-face->underline_position * scale - underline_.thickness / 2.0);
  // With a descent of 4 and a thickness of 1, the offset stays within 1 to 3. The inner max keeps
  // the upper bound from falling below the lower one, which std::clamp requires.
  underline_.offset = static_cast<int>(
      std::clamp(below, LONG{1}, std::max(LONG{1}, descent - underline_.thickness)));
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  double strikeTop = ascent / 3.0 + underline_.thickness / 2.0;
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    strikeOut_.thickness = std::max(LONG{1}, Round(os2->yStrikeoutSize * scale));
    strikeTop = os2->yStrikeoutPosition * scale;
  } else {
    strikeOut_.thickness = underline_.thickness;
  }
  // strikeTop counts upwards from the baseline while offsets count downwards, hence the minus
  // sign.
  strikeOut_.offset =
      -static_cast<int>(std::clamp(Round(strikeTop), LONG{1}, std::max(LONG{1}, ascent)));
}

std::optional<LONG> RealizedFont::LoadGlyph(unsigned char byte) const {
  FT_Face face = file_->Face();
  // A face has one active size, and another font on the same face may have switched it since the
  // last load.
  FT_Activate_Size(size_);
  const FT_Int32 flags =
      FT_LOAD_NO_BITMAP | (monochrome_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
  // Bytes without a glyph use the face's default glyph.
  const FT_UInt index = FT_Get_Char_Index(face, Windows1252ToUnicode(byte));
  // A character the face lacks already has index 0; the second attempt serves a glyph that exists
  // but fails to load.
  if (FT_Load_Glyph(face, index, flags) != 0 && FT_Load_Glyph(face, 0, flags) != 0) {
    return std::nullopt;
  }
  FT_GlyphSlot slot = face->glyph;
  FT_Pos advance = slot->advance.x;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Shifts points right by about 0.21 of their height above the baseline. The advance stays as
    // it was, since slanting does not widen the letter.
    if (synthItalic_) {
      FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
    if (synthBold_) {
      FT_Outline_EmboldenXY(&slot->outline, boldStrength_, 0);
      // The outline grew by this much, so the advance must too, or bold letters would crowd each
      // other.
      advance += boldStrength_;
    }
  }
  // Rounds 1/64 pixels to the nearest whole: 672, or 10.5 pixels, becomes 704 >> 6 = 11.
  return static_cast<LONG>((advance + 32) >> 6);
}

// A failure at any step returns a glyph without coverage, which DrawGlyphRun skips while still
// advancing the pen.
Glyph RealizedFont::RenderGlyph(unsigned char byte) const {
  Glyph glyph;
  if (!LoadGlyph(byte)) return glyph;
  FT_GlyphSlot slot = file_->Face()->glyph;
  if (FT_Render_Glyph(slot, monochrome_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    return glyph;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
    return glyph;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  try {
    glyph.coverage.resize(std::size_t(glyph.width) * glyph.rows);
  } catch (const std::bad_alloc&) {
    return Glyph{};  // a glyph of an absurd size draws nothing rather than ending the program
  }
  const int pitch = bitmap.pitch;
  for (int y = 0; y < glyph.rows; ++y) {
    // A negative pitch stores the rows bottom-up.
    const unsigned char* src =
        bitmap.buffer + std::ptrdiff_t(pitch >= 0 ? y : glyph.rows - 1 - y) * std::abs(pitch);
    std::uint8_t* dst = glyph.coverage.data() + std::size_t(y) * glyph.width;
    for (int x = 0; x < glyph.width; ++x) {
      if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        dst[x] = src[x];
      } else {
        // Monochrome rows hold eight pixels a byte, leftmost in the high bit: x = 10 tests 0x20 in
        // the second byte.
        dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      }
    }
  }
  return glyph;
}

// Glyphs without coverage are kept too, so blanks and failures are not rendered again. A reference
// into `scratch` lasts until the caller's next use of it.
const Glyph& RealizedFont::CachedGlyph(unsigned char byte, Glyph& scratch) {
  if (const Glyph* cached = glyphs_.Find(byte)) return *cached;
  Glyph rendered = RenderGlyph(byte);
  if (GlyphCache::Keeps(rendered)) return glyphs_.Store(byte, std::move(rendered));
  scratch = std::move(rendered);
  return scratch;
}

// Advances come from hinted glyphs, which are slow to load: each is loaded when first asked for,
// and the widest only when the whole metrics are, so that a caption costs its own glyphs alone.
LONG RealizedFont::Advance(unsigned char byte) const {
  // The separate bit tells a known advance of 0, as after a failed load, from one not asked for
  // yet.
  if (!advanceKnown_[byte]) {
    advances_[byte] = LoadGlyph(byte).value_or(0);
    advanceKnown_[byte] = true;
  }
  return advances_[byte];
}

const TEXTMETRICA& RealizedFont::Metrics() const {
  if (!widestKnown_) {
    LONG widest = 0;
    // An int counter, because an unsigned char would wrap to 0 before reaching 256 and the loop
    // would not end.
    for (int b = 0x20; b < 256; ++b)
      widest = std::max(widest, Advance(static_cast<unsigned char>(b)));
    metrics_.tmMaxCharWidth = widest;
    widestKnown_ = true;
  }
  return metrics_;
}

LONG RealizedFont::TextWidth(std::string_view bytes) const {
  long long width = 0;
  for (unsigned char b : bytes) width += Advance(b);
  return static_cast<LONG>(std::min<long long>(width, kMaxTextWidth));
}

}  // namespace quenkar::layer
