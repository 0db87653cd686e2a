// DrawTextA's layout: prefixes, line breaks, word wrap and tabs.
#include <gtest/gtest.h>

#include "platform/gdi32/text/font_engine.h"
#include "platform/gdi32/text/text_layout.h"

namespace quenkar::layer {
namespace {

// Lays out strings with one 11-pixel Tahoma font and checks the lines that come back: their bytes,
// widths, marked characters and advances. SetUp realises the font before each test, Lay runs the
// layout with it, and Texts reduces the result to the bytes for tests that care only about breaks.
// Limits are measured with the same font, so the expectations do not depend on exact glyph widths.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontDescription d;
    d.face = "Tahoma";
    d.height = -11;
    font_ = engine_.Realize(d, 96);
    // Lay dereferences the font, so a failed realisation must end the test here.
    ASSERT_TRUE(font_);
  }
  std::vector<LaidOutLine> Lay(std::string_view text, UINT format, LONG width = 1000) {
    return LayOutText(*font_, text, format, width);
  }
  std::vector<std::string> Texts(std::string_view text, UINT format, LONG width = 1000) {
    std::vector<std::string> out;
    for (const LaidOutLine& line : Lay(text, format, width)) out.push_back(line.bytes);
    return out;
  }
  FontEngine engine_;
  std::shared_ptr<RealizedFont> font_;
};

TEST_F(TextLayoutTest, PrefixesMarkTheirCharacterAndDoubleAmpersandsStay) {
  struct Case {
    const char* text;
    UINT format;
    const char* shown;
    std::vector<int> marks;
  };
  // Marks are positions in the shown text, after the ampersands have gone. In "&&&x" the first two
  // become one literal ampersand at 0, and the third marks the x at 1. A lone ampersand at the end
  // disappears without a mark.
  const Case cases[] = {
      {"&File", 0, "File", {0}},
      {"Save &As", 0, "Save As", {5}},
      {"Fish && Chips", 0, "Fish & Chips", {}},
      {"&&&x", 0, "&x", {1}},
      {"&a&b", 0, "ab", {0, 1}},
      {"end&", 0, "end", {}},
      {"&File", DT_NOPREFIX, "&File", {}},
  };
  for (const Case& c : cases) {
    const auto lines = Lay(c.text, c.format | DT_SINGLELINE);
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_EQ(lines[0].bytes, c.shown) << c.text;
    EXPECT_EQ(lines[0].mnemonics, c.marks) << c.text;
    EXPECT_EQ(lines[0].width, font_->TextWidth(c.shown)) << c.text;
  }
}

TEST_F(TextLayoutTest, LineBreaksEndLinesUnlessSingleLine) {
  using Lines = std::vector<std::string>;
  // A carriage return with a line feed is one break, and either of them alone is one too.
  EXPECT_EQ(Texts("a\r\nb\nc\rd", 0), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(Texts("a\n\nb", 0), (Lines{"a", "", "b"}));
  // A break at the very end opens no further line, yet empty text still yields one empty line.
  EXPECT_EQ(Texts("a\n", 0), (Lines{"a"}));
  EXPECT_EQ(Texts("", 0), (Lines{""}));
  EXPECT_EQ(Texts("a\r\nb", DT_SINGLELINE), (Lines{"a\r\nb"}));
}

TEST_F(TextLayoutTest, WordBreakWrapsBeforeTheWordThatCrossesTheWidth) {
  using Lines = std::vector<std::string>;
  const LONG word = font_->TextWidth("wwww");
  const LONG twoWords = font_->TextWidth("wwww wwww");
  EXPECT_EQ(Texts("wwww wwww wwww", DT_WORDBREAK, twoWords), (Lines{"wwww wwww", "wwww"}));
  // One pixel less than two words and their space need, so each word moves to its own line.
  EXPECT_EQ(Texts("wwww wwww wwww", DT_WORDBREAK, twoWords - 1), (Lines{"wwww", "wwww", "wwww"}));
  // The spaces at a break vanish; a word wider than the rectangle stays whole.
  EXPECT_EQ(Texts("wwww    wwww", DT_WORDBREAK, word + 2), (Lines{"wwww", "wwww"}));
  EXPECT_EQ(Texts("wwwwwwwwwwww ww", DT_WORDBREAK, word), (Lines{"wwwwwwwwwwww", "ww"}));
  // Only spaces at a break are dropped; those at the start of the text stay.
  EXPECT_EQ(Texts("  lead", DT_WORDBREAK, word * 10), (Lines{"  lead"}));
  // Explicit breaks still count, and without DT_WORDBREAK nothing wraps.
  EXPECT_EQ(Texts("wwww\nwwww wwww", DT_WORDBREAK, twoWords), (Lines{"wwww", "wwww wwww"}));
  EXPECT_EQ(Texts("wwww wwww wwww", 0, word), (Lines{"wwww wwww wwww"}));
  // The bound holds only because each of these words is itself narrower than "wwww"; a wider one
  // would stay whole and exceed it.
  for (const LaidOutLine& line : Lay("a bb ccc dddd eeeee ffffff", DT_WORDBREAK, word)) {
    EXPECT_LE(line.width, word) << line.bytes;
  }
}

TEST_F(TextLayoutTest, SingleLineNeverWraps) {
  EXPECT_EQ(Lay("wwww wwww wwww", DT_SINGLELINE | DT_WORDBREAK, 10).size(), 1u);
}

TEST_F(TextLayoutTest, EllipsisCutsOverflowingLinesToFit) {
  // Exactly the width of the expected result, so fitting includes equality.
  const LONG width = font_->TextWidth("Hello...");
  const auto lines = Lay("Hello, &World", DT_SINGLELINE | DT_END_ELLIPSIS, width);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].bytes, "Hello...");
  EXPECT_EQ(lines[0].width, width);
  EXPECT_TRUE(lines[0].mnemonics.empty());  // the marked W was cut off
  EXPECT_EQ(Lay("Hi", DT_SINGLELINE | DT_END_ELLIPSIS, width)[0].bytes, "Hi");
  // When not even the dots fit, they are still shown on their own.
  EXPECT_EQ(Lay("Hello, World", DT_SINGLELINE | DT_END_ELLIPSIS, 1)[0].bytes, "...");
  EXPECT_EQ(Lay("Hello, World", DT_SINGLELINE, width)[0].bytes, "Hello, World");
}

TEST_F(TextLayoutTest, ExpandedTabsReachTheNextStopOfEightAverageCharacters) {
  const LONG stop = 8 * font_->Metrics().tmAveCharWidth;
  const auto lines = Lay("a\tb\t\tc", DT_EXPANDTABS | DT_SINGLELINE);
  ASSERT_EQ(lines.size(), 1u);
  // Each tab turns into one space in the bytes; the distance it covers is found only in the
  // advances.
  EXPECT_EQ(lines[0].bytes, "a b  c");
  const std::vector<INT>& adv = lines[0].advances;
  EXPECT_EQ(adv[0] + adv[1], stop);
  EXPECT_EQ(adv[0] + adv[1] + adv[2] + adv[3], 2 * stop);
  // The second tab begins exactly on a stop and must move a full stop further, not by 0.
  EXPECT_EQ(adv[0] + adv[1] + adv[2] + adv[3] + adv[4], 3 * stop);
  // Without the option a tab is an ordinary character.
  EXPECT_EQ(Lay("a\tb", DT_SINGLELINE)[0].bytes, "a\tb");
}

}  // namespace
}  // namespace quenkar::layer
