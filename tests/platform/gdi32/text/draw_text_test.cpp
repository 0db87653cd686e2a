// DrawTextA: measuring, alignment, wrapping, prefixes and clipping.
#include <gtest/gtest.h>

#include "tests/platform/gdi32/text/text_fixture.h"

namespace quenkar::test_support {
namespace {

// Tests DrawTextA by measuring and by looking at the pixels. The test class selects one font into
// a memory canvas and reads its metrics, and expected positions are computed from those metrics
// and from GetTextExtentPoint32A, so few numbers depend on the font. Calc takes the DT_CALCRECT
// path, which only changes the rectangle; Draw paints, after which Ink or the canvas's picture
// shows where. Tests that draw more than once fill the canvas with white in between, because ink
// adds up.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kW = 200;
constexpr int kH = 80;

class DrawTextTest : public ::testing::Test {
 protected:
  // The font is selected before GetTextMetricsA, which reports on whatever font the DC holds.
  // Transparent mode leaves only glyph pixels as ink unless a test switches to OPAQUE.
  void SetUp() override {
    font_ = MakeFont(-13);
    previous_ = SelectObject(canvas_.dc(), font_);
    SetTextColor(canvas_.dc(), kRed);
    SetBkMode(canvas_.dc(), TRANSPARENT);
    GetTextMetricsA(canvas_.dc(), &tm_);
  }
  // The old font goes back first, so that the test's own font is no longer in use when it is
  // deleted.
  void TearDown() override {
    SelectObject(canvas_.dc(), previous_);
    DeleteObject(font_);
  }
  // The text's advance as GDI measures it, used as the expected width in place of fixed numbers.
  LONG Width(const char* text) {
    SIZE size{};
    GetTextExtentPoint32A(canvas_.dc(), text, int(std::strlen(text)), &size);
    return size.cx;
  }
  // The rectangle is passed by value, so a caller's constant rectangle can be used again whatever
  // DrawTextA does to its copy.
  int Draw(const char* text, RECT rect, UINT format) {
    return DrawTextA(canvas_.dc(), text, -1, &rect, format);
  }
  // Returns the rectangle as DrawTextA changed it; the text height comes back through the optional
  // pointer.
  RECT Calc(const char* text, RECT rect, UINT format, int* height = nullptr) {
    const int h = DrawTextA(canvas_.dc(), text, -1, &rect, format | DT_CALCRECT);
    if (height) *height = h;
    return rect;
  }
  RECT Ink() { return InkBox(canvas_, kW, kH, kWhite); }

  MemoryCanvas canvas_{kW, kH};
  HFONT font_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  TEXTMETRICA tm_{};
};

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
  int height = 0;
  // Left and top stay at 10 and 20, while right and bottom shrink from 300 and 400 to fit the
  // text.
  EXPECT_TRUE(Calc("Hello", {10, 20, 300, 400}, DT_SINGLELINE, &height) ==
              (RECT{10, 20, 10 + Width("Hello"), 20 + tm_.tmHeight}));
  EXPECT_EQ(height, tm_.tmHeight);
  // A line break in the text starts a new line even without any format flag, and the wider of the
  // two lines sets the width.
  EXPECT_TRUE(Calc("one\ntwo, three", {0, 0, 300, 0}, 0, &height) ==
              (RECT{0, 0, Width("two, three"), 2 * tm_.tmHeight}));
  EXPECT_EQ(height, 2 * tm_.tmHeight);
  // Word wrap narrows the rectangle to the widest line, and widens it for a long word.
  const LONG word = Width("word word");
  // There is room for two words and 3 pixels more, so the third wraps. The space at the break
  // doesn't count towards the width.
  EXPECT_TRUE(Calc("word word word", {0, 0, word + 3, 0}, DT_WORDBREAK) ==
              (RECT{0, 0, word, 2 * tm_.tmHeight}));
  EXPECT_TRUE(Calc("unbreakable", {0, 0, 10, 0}, DT_WORDBREAK) ==
              (RECT{0, 0, Width("unbreakable"), tm_.tmHeight}));
  // Prefixes take no room; `&&` takes one ampersand's.
  EXPECT_EQ(Calc("&File", {0, 0, 0, 0}, DT_SINGLELINE).right, Width("File"));
  EXPECT_EQ(Calc("A&&B", {0, 0, 0, 0}, DT_SINGLELINE).right, Width("A&B"));
  EXPECT_EQ(Calc("A&&B", {0, 0, 0, 0}, DT_SINGLELINE | DT_NOPREFIX).right, Width("A&&B"));
  // One look after all the measuring is enough, since any stray drawing would still be there.
  EXPECT_TRUE(layer::IsEmpty(Ink()));
}

TEST_F(DrawTextTest, HorizontalAlignmentPlacesEachLine) {
  const RECT rect{20, 10, 180, 70};
  const LONG w = Width("Wide");
  struct Case {
    UINT format;
    LONG left;
  };
  // The rectangle is 160 wide, from 20 to 180: centring splits what the text leaves over, and
  // right alignment ends at 180.
  const Case cases[] = {{DT_LEFT, 20}, {DT_CENTER, 20 + (160 - w) / 2}, {DT_RIGHT, 180 - w}};
  for (const Case& c : cases) {
    canvas_.Fill(kWhite);
    SetBkMode(canvas_.dc(), OPAQUE);  // the filled cell shows the text's place exactly
    SetBkColor(canvas_.dc(), RGB(0, 0, 255));
    EXPECT_EQ(Draw("Wide", rect, c.format | DT_SINGLELINE), tm_.tmHeight);
    EXPECT_TRUE(Ink() == (RECT{c.left, 10, c.left + w, 10 + tm_.tmHeight})) << c.format;
  }
}

TEST_F(DrawTextTest, VerticalPlacementOfASingleLine) {
  const RECT rect{0, 10, kW, 70};
  SetBkMode(canvas_.dc(), OPAQUE);
  SetBkColor(canvas_.dc(), RGB(0, 0, 255));
  const LONG h = tm_.tmHeight;
  struct Case {
    UINT format;
    LONG top;
    int result;  // the height, or the bottom of the text below rect.top when moved
  };
  const Case cases[] = {
      {DT_SINGLELINE, 10, int(h)},
      {DT_SINGLELINE | DT_VCENTER, 10 + (60 - h) / 2, int((60 - h) / 2 + h)},
      {DT_SINGLELINE | DT_BOTTOM, 70 - h, 60},
      {DT_VCENTER, 10, int(h)},  // only single lines move
  };
  for (const Case& c : cases) {
    canvas_.Fill(kWhite);
    EXPECT_EQ(Draw("Middle", rect, c.format), c.result) << c.format;
    EXPECT_EQ(Ink().top, c.top) << c.format;
    EXPECT_EQ(Ink().bottom, c.top + h) << c.format;
  }
}

TEST_F(DrawTextTest, WordBreakDrawsLinesBelowEachOther) {
  const LONG word = Width("word word");
  EXPECT_EQ(Draw("word word word", {0, 0, word + 3, kH}, DT_WORDBREAK), 2 * tm_.tmHeight);
  const RECT ink = Ink();
  // Ink below the first line's cell shows that the second line was really drawn, not just counted
  // in the height.
  EXPECT_GT(ink.bottom, tm_.tmHeight);
  EXPECT_LE(ink.bottom, 2 * tm_.tmHeight);
  EXPECT_LE(ink.right, word + 1);
}

TEST_F(DrawTextTest, PrefixUnderlinesItsCharacterAndDoubleAmpersandIsLiteral) {
  // "&W" draws W and a line under it; DT_HIDEPREFIX draws the W alone.
  Draw("&W", {0, 0, kW, kH}, DT_SINGLELINE);
  // Only red pixels are compared, which takes in the glyph and its underline.
  const std::string prefixed = canvas_.Picture(kRed);
  canvas_.Fill(kWhite);
  Draw("&W", {0, 0, kW, kH}, DT_SINGLELINE | DT_HIDEPREFIX);
  const std::string hidden = canvas_.Picture(kRed);
  canvas_.Fill(kWhite);
  Draw("W", {0, 0, kW, kH}, DT_SINGLELINE);
  EXPECT_EQ(hidden, canvas_.Picture(kRed));
  EXPECT_NE(prefixed, hidden);
  // The extra pixels form the underline: one full row under the W's advance, below the baseline.
  int underlineRow = -1;
  // Looks for a row that is red across W's whole advance. A picture row is kW + 1 = 201 characters
  // with its newline, so column 3 of row 2 is at 2 * 201 + 3 = 405.
  for (int y = 0; y < kH; ++y) {
    bool full = true;
    for (int x = 0; x < Width("W"); ++x) full &= prefixed[std::size_t(y) * (kW + 1) + x] == '#';
    if (full) underlineRow = y;
  }
  // The start value of -1 fails here if no full row was found.
  EXPECT_GE(underlineRow, tm_.tmAscent);
  EXPECT_LT(underlineRow, tm_.tmHeight);

  canvas_.Fill(kWhite);
  Draw("a&&b", {0, 0, kW, kH}, DT_SINGLELINE);
  const std::string doubled = canvas_.Picture(kRed);
  canvas_.Fill(kWhite);
  Draw("a&b", {0, 0, kW, kH}, DT_SINGLELINE | DT_NOPREFIX);
  // With prefixes on, a doubled ampersand must give the same pixels as a single one with prefixes
  // off.
  EXPECT_EQ(doubled, canvas_.Picture(kRed));
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  // Only 30 pixels wide, far too narrow for twelve capital Ms, so the text must either be cut at
  // 40 or run past it.
  const RECT rect{10, 10, 40, 30};
  Draw("MMMMMMMMMMMM", rect, DT_SINGLELINE);
  RECT ink = Ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 40);
  canvas_.Fill(kWhite);
  Draw("MMMMMMMMMMMM", rect, DT_SINGLELINE | DT_NOCLIP);
  ink = Ink();
  EXPECT_GT(ink.right, 40);
}

TEST_F(DrawTextTest, ExpandedTabsMoveTheTextToTheNextStop) {
  SetBkMode(canvas_.dc(), OPAQUE);
  SetBkColor(canvas_.dc(), RGB(0, 0, 255));
  // The default stop is eight average character widths. The opaque background also fills the tab's
  // gap, so the ink starts at 0 and not at the x.
  Draw("\tx", {0, 0, kW, kH}, DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_TRUE(Ink() == (RECT{0, 0, 8 * tm_.tmAveCharWidth + Width("x"), tm_.tmHeight}));
}

struct EmptyTextCase {
  const char* text;
  int count;
  UINT format;
};

TEST_F(DrawTextTest, EmptyTextMeasuresAnEmptyRectangle) {
  // No text comes from an empty string, a zero count or a null pointer with a zero count; in each
  // case the rectangle collapses onto its top left corner.
  const EmptyTextCase cases[] = {{"", -1, DT_CALCRECT},
                                 {"", 0, DT_CALCRECT | DT_SINGLELINE},
                                 {nullptr, 0, DT_CALCRECT},
                                 {"abc", 0, DT_CALCRECT | DT_WORDBREAK}};
  for (const EmptyTextCase& c : cases) {
    RECT rect{5, 5, 100, 100};
    EXPECT_EQ(DrawTextA(canvas_.dc(), c.text, c.count, &rect, c.format), 0) << c.format;
    EXPECT_TRUE(rect == (RECT{5, 5, 5, 5})) << c.format;
  }
  RECT rect{5, 5, 100, 100};
  // Without DT_CALCRECT the same empty text returns one line's height, yet leaves no ink.
  EXPECT_EQ(DrawTextA(canvas_.dc(), nullptr, 0, &rect, 0), tm_.tmHeight);
  EXPECT_TRUE(layer::IsEmpty(Ink()));
}

TEST_F(DrawTextTest, CountLimitsTheBytes) {
  RECT rect{0, 0, 300, 100};
  DrawTextA(canvas_.dc(), "Hello, World", 5, &rect, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(rect.right, Width("Hello"));
}

TEST_F(DrawTextTest, FailsForBadArguments) {
  RECT rect{0, 0, 100, 100};
  EXPECT_EQ(DrawTextA(canvas_.dc(), "x", 1, nullptr, 0), 0);
  // A null text is accepted with a count of 0, as the test for empty text shows, but not with a
  // length to read or with -1.
  EXPECT_EQ(DrawTextA(canvas_.dc(), nullptr, 3, &rect, 0), 0);
  EXPECT_EQ(DrawTextA(canvas_.dc(), nullptr, -1, &rect, 0), 0);
  EXPECT_EQ(DrawTextA(nullptr, "x", 1, &rect, 0), 0);
  // A live handle of the wrong kind is refused like a null DC.
  EXPECT_EQ(DrawTextA(reinterpret_cast<HDC>(font_), "x", 1, &rect, 0), 0);
  // None of the failed calls may have changed the rectangle.
  EXPECT_TRUE(rect == (RECT{0, 0, 100, 100}));
  EXPECT_TRUE(layer::IsEmpty(Ink()));
}

TEST_F(DrawTextTest, SurvivesExtremeRectangles) {
  // The first rectangle is 2^32 - 1 wide, which doesn't fit a signed 32-bit difference, and the
  // other two are inverted. The minimum is written as a subtraction because 2147483648 is no int
  // literal.
  const RECT extremes[] = {{-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647},
                           {2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1},
                           {100, 100, 0, 0}};
  for (const RECT& r : extremes) {
    for (UINT format : {0u, UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE),
                        UINT(DT_RIGHT | DT_BOTTOM | DT_SINGLELINE), UINT(DT_WORDBREAK)}) {
      // A fresh copy for each format, so that one call can't alter the input of the next.
      RECT rect = r;
      DrawTextA(canvas_.dc(), "some words to wrap", -1, &rect, format);
      // DrawTextA's result isn't checked; what counts is that it returns and that the DC still
      // accepts text, even at the extreme corner.
      EXPECT_TRUE(TextOutA(canvas_.dc(), r.left, r.top, "x", 1));
    }
  }
}

}  // namespace
}  // namespace quenkar::test_support
