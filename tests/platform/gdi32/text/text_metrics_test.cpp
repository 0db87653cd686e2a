// GetTextMetricsA, GetTextExtentPoint32A and GetTextFaceA through DCs and font objects.
#include <gtest/gtest.h>

#include "platform/gdi32/objects/font_object.h"
#include "tests/platform/gdi32/text/text_fixture.h"

namespace quenkar::test_support {
namespace {

// Selects the font into a throwaway memory DC and puts the previous one back before deleting that
// DC, so the caller can delete the font afterwards. The caller keeps ownership of the font.
TEXTMETRICA MetricsOf(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  EXPECT_TRUE(GetTextMetricsA(dc, &tm));
  SelectObject(dc, old);
  DeleteDC(dc);
  return tm;
}

// Measures the whole string, which must be non-null because strlen gives the count. Starting at -1
// keeps an untouched result from passing for the zero width that an empty string must give.
SIZE ExtentOf(HFONT font, const char* text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size));
  SelectObject(dc, old);
  DeleteDC(dc);
  return size;
}

TEST(TextMetrics, FreshDCHasTheSystemFontSixteenPixelsHigh) {
  HDC dc = CreateCompatibleDC(nullptr);
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  DeleteDC(dc);
}

TEST(TextMetrics, StockFontsAreRealised) {
  for (int stock : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT,
                    SYSTEM_FIXED_FONT, DEVICE_DEFAULT_FONT}) {
    const TEXTMETRICA tm = MetricsOf(static_cast<HFONT>(GetStockObject(stock)));
    EXPECT_GT(tm.tmHeight, 0) << stock;
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << stock;
  }
  const TEXTMETRICA gui = MetricsOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  // Height less internal leading is the em height. 8 points at 96 dpi is 10.67, which rounds to
  // these 11 pixels.
  EXPECT_EQ(gui.tmHeight - gui.tmInternalLeading, 11);
  const TEXTMETRICA fixed = MetricsOf(static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)));
  // An average width equal to the maximum means every cell is equally wide, as a fixed-pitch font
  // needs.
  EXPECT_EQ(fixed.tmAveCharWidth, fixed.tmMaxCharWidth);
}

TEST(TextMetrics, PointSizesGiveConsistentGrowingMetrics) {
  for (int dpi : {96, 108, 120}) {
    testing::SetDpi(dpi);
    // Both running values restart for each dpi, since 6 points at the next dpi is smaller than the
    // 24 points that ended the last round.
    LONG lastHeight = 0;
    LONG lastMax = 0;
    for (int points : {6, 8, 9, 10, 12, 16, 24}) {
      // A negative height asks for an em height, not a cell height: 9 points at 96 dpi gives -12.
      const LONG height = -MulDiv(points, dpi, 72);
      HFONT font = MakeFont(height);
      const TEXTMETRICA tm = MetricsOf(font);
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height);
      EXPECT_GE(tm.tmExternalLeading, 0);
      // Growth can be strict because the listed sizes stay distinct after rounding, at 96 dpi 8,
      // 11, 12, 13, 16, 21 and 32 pixels. The widest character may keep its width from one step to
      // the next.
      EXPECT_GT(tm.tmHeight, lastHeight) << points << " pt at " << dpi;
      EXPECT_GE(tm.tmMaxCharWidth, lastMax);
      EXPECT_EQ(tm.tmDigitizedAspectY, dpi);
      lastHeight = tm.tmHeight;
      lastMax = tm.tmMaxCharWidth;
      DeleteObject(font);
    }
  }
}

TEST(TextMetrics, EightAndSixteenPointsDiffer) {
  // The two sizes become em heights of 11 and 21 pixels.
  HFONT eight = MakeFont(-MulDiv(8, 96, 72));
  HFONT sixteen = MakeFont(-MulDiv(16, 96, 72));
  EXPECT_LT(MetricsOf(eight).tmHeight, MetricsOf(sixteen).tmHeight);
  EXPECT_LT(MetricsOf(eight).tmMaxCharWidth, MetricsOf(sixteen).tmMaxCharWidth);
  DeleteObject(eight);
  DeleteObject(sixteen);
}

TEST(TextMetrics, CellHeightsAndTheDefaultHeight) {
  // A positive height is the whole cell, internal leading included, so it is compared with
  // tmHeight directly.
  HFONT cell = MakeFont(20);
  EXPECT_EQ(MetricsOf(cell).tmHeight, 20);
  // Height 0 asks for the default size, here an em of 11 pixels.
  HFONT zero = MakeFont(0);
  EXPECT_EQ(MetricsOf(zero).tmHeight - MetricsOf(zero).tmInternalLeading, 11);
  DeleteObject(cell);
  DeleteObject(zero);
}

// Heights beyond any font are still fonts: negative ones realise at one pixel an em, and
// GetObjectA keeps what was asked.
TEST(TextMetrics, HugeNegativeHeightsGiveOnePixelAnEm) {
  const TEXTMETRICA one = MetricsOf(MakeFont(-1));
  // INT32_MIN has no positive counterpart in 32 bits, so a plain negation of the height would
  // overflow on it.
  for (LONG height : {LONG{-16385}, LONG{-1000000}, LONG{INT32_MIN}}) {
    HFONT font = MakeFont(height);
    ASSERT_NE(font, nullptr) << height;
    const TEXTMETRICA tm = MetricsOf(font);
    EXPECT_EQ(tm.tmHeight, one.tmHeight) << height;
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 1) << height;
    LOGFONTA lf{};
    GetObjectA(font, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, height);
    DeleteObject(font);
  }
  // The limit is one-sided: 16385 as a cell height is refused with a null font, while -16385 above
  // still yields one.
  EXPECT_EQ(MakeFont(16385), nullptr);
}

TEST(TextMetrics, FailsForBadArguments) {
  HDC dc = CreateCompatibleDC(nullptr);
  TEXTMETRICA tm{};
  EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
  EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
  HFONT font = MakeFont(-11);
  // A live handle of the wrong kind has to fail just as a null one does.
  EXPECT_FALSE(GetTextMetricsA(reinterpret_cast<HDC>(font), &tm));
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "abc", 3, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "abc", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(dc, nullptr, 3, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "abc", 3, &size));
  DeleteObject(font);
  DeleteDC(dc);
  EXPECT_FALSE(GetTextMetricsA(dc, &tm));  // deleted
}

TEST(TextExtent, GrowsWithTextAndHeightAndBoldIsNotNarrower) {
  HFONT small = MakeFont(-11);
  HFONT large = MakeFont(-22);
  HFONT bold = MakeFont(-11, FW_BOLD);
  const SIZE hello = ExtentOf(small, "Hello");
  // The extent's height is the font's cell height, whatever the text; the empty string below has
  // it too.
  EXPECT_EQ(hello.cy, MetricsOf(small).tmHeight);
  EXPECT_LT(hello.cx, ExtentOf(small, "Hello, World").cx);
  EXPECT_LT(hello.cx, ExtentOf(large, "Hello").cx);
  // Bold may come out equally wide at this size, so only a narrower result is wrong.
  EXPECT_GE(ExtentOf(bold, "Hello").cx, hello.cx);
  EXPECT_EQ(ExtentOf(small, "").cx, 0);
  EXPECT_EQ(ExtentOf(small, "").cy, hello.cy);
  // Widths add up across a split, so no kerning is applied between the two parts.
  EXPECT_EQ(ExtentOf(small, "He").cx + ExtentOf(small, "llo").cx, hello.cx);
  // This byte is negative where char is signed, so it must be treated as unsigned to find its
  // character.
  EXPECT_GT(ExtentOf(small, "\xE9").cx, 0);
  DeleteObject(small);
  DeleteObject(large);
  DeleteObject(bold);
}

TEST(TextExtent, CharacterExtraWidensEveryCharacter) {
  HDC dc = CreateCompatibleDC(nullptr);
  SIZE plain{};
  GetTextExtentPoint32A(dc, "abcd", 4, &plain);
  // The setter returns the previous value: 0 on a fresh DC, and 3 when it is reset further down.
  EXPECT_EQ(SetTextCharacterExtra(dc, 3), 0);
  EXPECT_EQ(GetTextCharacterExtra(dc), 3);
  SIZE spaced{};
  GetTextExtentPoint32A(dc, "abcd", 4, &spaced);
  // The extra follows the last character too, so four characters gain 12 pixels and not 9.
  EXPECT_EQ(spaced.cx, plain.cx + 4 * 3);
  EXPECT_EQ(SetTextCharacterExtra(dc, 0), 3);
  EXPECT_EQ(SetTextCharacterExtra(nullptr, 1), int(0x80000000u));
  EXPECT_EQ(GetTextCharacterExtra(nullptr), int(0x80000000u));
  DeleteDC(dc);
}

TEST(TextExtent, TheSameFontCreatedAgainIsRealisedOnce) {
  // Holding this reference keeps the realised font alive after each DeleteObject, so later rounds
  // can be compared with the same object.
  std::shared_ptr<layer::RealizedFont> first;
  for (int i = 0; i < 256; ++i) {
    HFONT font = MakeFont(-11);
    // Called for its effect: measuring has to fill in the font object's realized pointer, which is
    // checked next.
    MetricsOf(font);
    auto* object = layer::GetProcess().handles.Get<layer::FontObject>(layer::HandleValue(font));
    ASSERT_TRUE(object && object->realized);
    if (!first) first = object->realized;
    EXPECT_EQ(object->realized, first);
    DeleteObject(font);
  }
}

TEST(TextFace, ReportsTheRenderingFace) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = MakeFont(-11, FW_NORMAL, "Tahoma");
  HGDIOBJ old = SelectObject(dc, font);
  // A null buffer asks for the length, which counts the terminator: 12 for "DejaVu Sans".
  const int length = GetTextFaceA(dc, 0, nullptr);
  ASSERT_GT(length, 1);
  std::string name(std::size_t(length), '?');
  EXPECT_EQ(GetTextFaceA(dc, length, name.data()), length);
  EXPECT_EQ(name.back(), '\0');
  // The face reported is the one that draws, not the Tahoma that was requested.
  EXPECT_STREQ(name.c_str(), "DejaVu Sans");
  char shortName[4];
  // The count includes the terminator, so room for 4 leaves three letters. With a real buffer, a
  // count of 0 returns 0 instead of the needed length.
  EXPECT_EQ(GetTextFaceA(dc, 4, shortName), 4);
  EXPECT_STREQ(shortName, "Dej");
  EXPECT_EQ(GetTextFaceA(dc, 0, shortName), 0);
  EXPECT_EQ(GetTextFaceA(nullptr, 4, shortName), 0);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

}  // namespace
}  // namespace quenkar::test_support
