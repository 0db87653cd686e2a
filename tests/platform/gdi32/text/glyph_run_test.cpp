// Glyph runs drawn into raw pixels: colour, blending, clipping and the text lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/region.h"
#include "platform/gdi32/text/font_engine.h"
#include "platform/gdi32/text/glyph_run.h"

namespace quenkar::layer {
namespace {

// A region's rectangles as the contiguous list the glyph painter takes.
std::vector<RECT> Pieces(const Region& region) {
  // Both iterators must come from one object, so the result is kept in a local; two calls to
  // Rects() could pair iterators of different temporaries.
  const Region::Rectangles rects = region.Rects();
  return {rects.begin(), rects.end()};
}

// Pixels are 0x00RRGGBB with the top byte zero, unlike a COLORREF, which has red in its lowest
// byte.
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x00FF0000;

// A white pixel buffer, 120 by 40, whose rows lie back to back, so that (x, y) is found at y *
// width + x. The buffer size repeats the defaults of width and height; change them together.
// Target() hands out a pointer into the vector, so the canvas must outlive the drawing call.
struct Canvas {
  int width = 120;
  int height = 40;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(120) * 40, kWhite);
  PixelTarget Target() { return {pixels.data(), width, height, width}; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  Region Whole() const { return Region(RECT{0, 0, width, height}); }

  // The box of pixels that are no longer white, or an empty rectangle.
  RECT Changed() const {
    // Starts inside out, so the first inked pixel sets all four sides. Right and bottom are
    // exclusive: a single pixel at (3, 4) gives {3, 4, 4, 5}. Without ink the box stays {120, 40,
    // 0, 0}, which counts as empty.
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (At(x, y) == kWhite) continue;
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
               std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
      }
    }
    return box;
  }
};

// Supplies fonts from one engine per test; googletest builds a new fixture object for each.
class GlyphRunTest : public ::testing::Test {
 protected:
  std::shared_ptr<RealizedFont> Font(LONG height, BYTE quality = DEFAULT_QUALITY,
                                     bool underline = false, bool strikeOut = false) {
    FontDescription d;
    d.face = "Tahoma";
    d.height = height;
    d.quality = quality;
    d.underline = underline;
    d.strikeOut = strikeOut;
    return engine_.Realize(d, 96);
  }
  FontEngine engine_;
};

TEST(BlendPixel, MixesEachChannelByCoverage) {
  // Coverage 0 keeps the colour beneath but still clears its top byte.
  EXPECT_EQ(BlendPixel(0xFF123456, kRed, 0), 0x00123456u);
  EXPECT_EQ(BlendPixel(0x00123456, kRed, 255), kRed);
  // For each channel, (0 * 127 + 255 * 128) / 255 = 128, or 0x80. With the colours swapped the sum
  // is 255 * 127 / 255 = 127, hence 0x7F below.
  EXPECT_EQ(BlendPixel(0x00000000, 0x00FFFFFF, 128), 0x00808080u);
  EXPECT_EQ(BlendPixel(0x00FFFFFF, 0x00000000, 128), 0x007F7F7Fu);
}

TEST_F(GlyphRunTest, TextAppearsInItsColourInsideItsCell) {
  auto font = Font(-16);
  Canvas canvas;
  // The pen sits on the baseline, so adding the ascent puts the top of the cell at row 5.
  const POINT pen{10, 5 + font->Metrics().tmAscent};
  DrawGlyphRun(*font, {"Hello"}, pen, kRed, Pieces(canvas.Whole()), canvas.Target());

  bool solid = false;
  for (std::uint32_t p : canvas.pixels) {
    if (p == kWhite) continue;
    // At least one pixel must reach full coverage, or the text would be a pale tint throughout.
    solid |= p == kRed;
    // Red blended over white keeps full red and equal green and blue.
    EXPECT_EQ(p >> 16, 0xFFu);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
  }
  EXPECT_TRUE(solid);
  const RECT changed = canvas.Changed();
  EXPECT_GE(changed.left, 10);
  // One pixel is allowed for an edge that reaches past the last advance.
  EXPECT_LE(changed.right, 10 + font->TextWidth("Hello") + 1);
  EXPECT_GE(changed.top, 5);
  EXPECT_LE(changed.bottom, 5 + font->Metrics().tmHeight);
}

TEST_F(GlyphRunTest, NonAntialiasedQualityAndBinaryTargetsOnlyWriteTheTextColour) {
  // Two ways lead to hard edges: a font realised without antialiasing, or an ordinary font drawn
  // with the last argument set to true. Each pass uses just one of them.
  for (bool nonAntialiased : {true, false}) {
    auto font = Font(-16, nonAntialiased ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY);
    Canvas canvas;
    DrawGlyphRun(*font, {"Quality"}, {4, 20}, kRed, Pieces(canvas.Whole()), canvas.Target(),
                 !nonAntialiased);
    int red = 0;
    for (std::uint32_t p : canvas.pixels) {
      EXPECT_TRUE(p == kWhite || p == kRed);
      red += p == kRed;
    }
    EXPECT_GT(red, 0);
  }
}

TEST_F(GlyphRunTest, ChangesNothingOutsideTheClip) {
  auto font = Font(-16);
  Canvas canvas;
  // Two strips with a gap from x = 30 to 60; the row of Ms crosses both and the gap.
  Region clip(RECT{0, 0, 30, 40});
  clip.Add(RECT{60, 0, 70, 40});
  DrawGlyphRun(*font, {"MMMMMMMMMM"}, {0, 20}, kRed, Pieces(clip), canvas.Target());
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (!clip.Contains({x, y})) {
        ASSERT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
      }
    }
  }
  // Guards against passing because nothing was drawn at all.
  EXPECT_FALSE(IsEmpty(canvas.Changed()));
}

TEST_F(GlyphRunTest, StaysInsideTheBufferWhateverThePosition) {
  auto font = Font(-30);
  Canvas canvas;
  // The pens lie off the top left corner, below the last row, near the smallest LONG, where adding
  // offsets could overflow, and close to the right edge.
  for (POINT pen : {POINT{-50, -10}, POINT{100, 45}, POINT{-2000000000, 10}, POINT{115, 30}}) {
    // The clip is far larger than the buffer, so it cannot keep the writes in bounds; the drawing
    // itself must also cut to the target.
    DrawGlyphRun(*font, {"WWWW"}, pen, kRed, Pieces(Region(RECT{-100, -100, 500, 500})),
                 canvas.Target());
  }
  SUCCEED();  // the sanitizers watch the writes
}

TEST_F(GlyphRunTest, UnderlineAndStrikeOutSpanTheRun) {
  for (bool underline : {true, false}) {
    auto font = Font(-16, DEFAULT_QUALITY, underline, !underline);
    Canvas canvas;
    const POINT pen{10, 20};
    DrawGlyphRun(*font, {"  "}, pen, kRed, Pieces(canvas.Whole()), canvas.Target());  // spaces only
    // Spaces leave no ink, so the changed box is the line alone. Offsets count down from the
    // baseline: the underline's is positive and stays within the descent, the strike-out's is
    // negative and stays within the ascent.
    const TextLine line = underline ? font->Underline() : font->StrikeOut();
    const RECT expected{10, 20 + line.offset, 10 + font->TextWidth("  "),
                        20 + line.offset + line.thickness};
    EXPECT_TRUE(canvas.Changed() == expected) << underline;
    EXPECT_EQ(canvas.At(10, 20 + line.offset), kRed);
    if (underline) {
      EXPECT_GT(line.offset, 0);
      EXPECT_LE(line.offset + line.thickness, font->Metrics().tmDescent);
    } else {
      EXPECT_LT(line.offset, 0);
      EXPECT_GE(line.offset, -font->Metrics().tmAscent);
    }
  }
}

TEST_F(GlyphRunTest, ExplicitAdvancesPlaceTheGlyphs) {
  auto font = Font(-16);
  Canvas canvas;
  // The glyphs stand at x = 5 and x = 45, and the run is 40 + 40 = 80 wide whatever the font's own
  // advances are.
  const INT dx[] = {40, 40};
  DrawGlyphRun(*font, {"ll", dx}, {5, 20}, kRed, Pieces(canvas.Whole()), canvas.Target());
  EXPECT_EQ(RunWidth(*font, {"ll", dx}), 80);
  // Nothing between the two glyphs, something near each pen position.
  const RECT changed = canvas.Changed();
  EXPECT_GE(changed.right, 45);
  for (int y = 0; y < canvas.height; ++y) EXPECT_EQ(canvas.At(25, y), kWhite);
}

TEST_F(GlyphRunTest, Windows1252BytesDrawTheirGlyphs) {
  auto font = Font(-16);
  for (const char* text : {"\xE9", "\x80", "\x85", "\xFF"}) {
    Canvas canvas;
    DrawGlyphRun(*font, {text}, {5, 20}, kRed, Pieces(canvas.Whole()), canvas.Target());
    // The cast makes a failure at 0xE9 print 233 instead of a negative number.
    EXPECT_FALSE(IsEmpty(canvas.Changed())) << int(static_cast<unsigned char>(text[0]));
  }
  Canvas e;
  Canvas acute;
  DrawGlyphRun(*font, {"e"}, {5, 20}, kRed, Pieces(e.Whole()), e.Target());
  DrawGlyphRun(*font, {"\xE9"}, {5, 20}, kRed, Pieces(acute.Whole()), acute.Target());
  EXPECT_LT(acute.Changed().top, e.Changed().top);  // the accent sits above the e
}

// The mean column of the ink in row y, or -1.
double InkColumn(const Canvas& canvas, int y) {
  double sum = 0;
  int n = 0;
  for (int x = 0; x < canvas.width; ++x) {
    if (canvas.At(x, y) != kWhite) {
      sum += x;
      ++n;
    }
  }
  return n ? sum / n : -1;
}

TEST_F(GlyphRunTest, ItalicSlantsAndBoldThickensWhetherTheFaceHasThemOrNot) {
  int lastInk = 0;
  // The order matters: bold is compared with the ink count of the pass just before it, which must
  // be the regular one.
  for (int style = 0; style < 3; ++style) {  // regular, bold, italic
    FontDescription d;
    d.face = "Tahoma";
    d.height = -30;
    d.weight = style == 1 ? FW_BOLD : FW_NORMAL;
    d.italic = style == 2;
    auto font = engine_.Realize(d, 96);
    Canvas canvas;
    DrawGlyphRun(*font, {"l"}, {20, 35}, kRed, Pieces(canvas.Whole()), canvas.Target());
    const RECT ink = canvas.Changed();
    // The mean column near the top less the one near the bottom is positive when the stroke leans
    // right. Both rows lie one in from the edge of the ink; since ink.bottom is exclusive, its
    // last row is bottom - 1 and the one used is bottom - 2.
    const double lean = InkColumn(canvas, ink.top + 1) - InkColumn(canvas, ink.bottom - 2);
    int count = 0;
    for (std::uint32_t p : canvas.pixels) count += p != kWhite;
    if (style == 2) {
      EXPECT_GT(lean, 2.0);
    } else {
      EXPECT_LT(std::abs(lean), 1.0) << style;
    }
    if (style == 1) {
      EXPECT_GT(count, lastInk);
    }
    lastInk = count;
  }
}

TEST_F(GlyphRunTest, CachedGlyphsMatchFreshRenderings) {
  auto font = Font(-13);
  Glyph scratch;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
  // loop.
  for (int b = 0x20; b < 0x100; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const Glyph& cached = font->CachedGlyph(byte, scratch);
    const Glyph fresh = font->RenderGlyph(byte);
    EXPECT_EQ(cached.coverage, fresh.coverage) << b;
    EXPECT_EQ(cached.left, fresh.left);
    EXPECT_EQ(cached.top, fresh.top);
    // Asking again for the same byte must return the same object as before.
    EXPECT_EQ(&font->CachedGlyph(byte, scratch), &cached);
  }
}

TEST_F(GlyphRunTest, FillClippedFillsOnlyInsideClipAndTarget) {
  Canvas canvas;
  // The rectangle cut by the clip leaves {5, 5, 20, 8}: left, top and bottom come from the clip,
  // right from the rectangle.
  FillClipped(canvas.Target(), {-10, -10, 20, 20}, 0xFF0000FF, Pieces(Region(RECT{5, 5, 200, 8})));
  EXPECT_TRUE(canvas.Changed() == (RECT{5, 5, 20, 8}));
  // The fill colour had 0xFF in its top byte, which must not reach the pixel.
  EXPECT_EQ(canvas.At(5, 5), 0x000000FFu);
}

}  // namespace
}  // namespace quenkar::layer
