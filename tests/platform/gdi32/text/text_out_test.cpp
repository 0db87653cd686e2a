// TextOutA and ExtTextOutA on memory and window DCs.
#include <gtest/gtest.h>

#include "tests/platform/gdi32/text/text_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kW = 160;
constexpr int kH = 50;

// Gives each test a 160 by 50 canvas with a 16-pixel-em font selected, red text and a blue
// background colour. The canvas starts white, which tests that draw without calling Fill first
// rely on. TearDown runs before the members are destroyed, so the old font goes back while the DC
// still exists and font_ can then be deleted.
class TextOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = MakeFont(-16);
    previous_ = SelectObject(canvas_.dc(), font_);
    SetTextColor(canvas_.dc(), kRed);
    SetBkColor(canvas_.dc(), kBlue);
  }
  void TearDown() override {
    SelectObject(canvas_.dc(), previous_);
    DeleteObject(font_);
  }
  // Measures with whatever font and character extra the DC holds at that moment, so the same text
  // can give different widths within one test.
  SIZE Extent(const char* text) {
    SIZE size{};
    GetTextExtentPoint32A(canvas_.dc(), text, int(std::strlen(text)), &size);
    return size;
  }
  MemoryCanvas canvas_{kW, kH};
  HFONT font_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// Red over blue or white blends keep their channels apart: green never appears.
bool RedBlend(COLORREF c) {
  // Red over blue has zero green, for example (128, 0, 127). Red over white keeps full red with
  // green equal to blue, for example (255, 128, 128).
  return GetGValue(c) == 0 || c == kWhite || (GetRValue(c) == 255 && GetGValue(c) == GetBValue(c));
}

TEST_F(TextOutTest, OpaqueFillsTheCellAndTransparentOnlyTouchesGlyphs) {
  for (int mode : {OPAQUE, TRANSPARENT}) {
    canvas_.Fill(kWhite);
    SetBkMode(canvas_.dc(), mode);
    ASSERT_TRUE(TextOutA(canvas_.dc(), 10, 5, "Hello", 5));
    const SIZE cell = Extent("Hello");
    const RECT cellRect{10, 5, 10 + cell.cx, 5 + cell.cy};
    int red = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const COLORREF c = canvas_.At(x, y);
        red += c == kRed;
        EXPECT_TRUE(RedBlend(c)) << x << "," << y;
        // Contains has to leave out the right and bottom edges, as the cell spans cx by cy pixels
        // from (10, 5).
        const bool inCell = layer::Contains(cellRect, {x, y});
        if (!inCell) {
          EXPECT_EQ(c, kWhite) << x << "," << y;
        } else if (mode == OPAQUE) {
          // In opaque mode each cell pixel takes the background colour, the text colour or a
          // blend, so no white may remain.
          EXPECT_NE(c, kWhite) << x << "," << y;
        } else {
          // In transparent mode a pure blue pixel would mean that the background colour was
          // painted.
          EXPECT_NE(c, kBlue) << x << "," << y;
        }
      }
    }
    EXPECT_GT(red, 0) << mode;
    EXPECT_EQ(CountColor(canvas_, kW, kH, kBlue) > 0, mode == OPAQUE);
  }
}

TEST_F(TextOutTest, DrawsNothingForNoTextAndFailsForBadArguments) {
  SetBkMode(canvas_.dc(), OPAQUE);
  // A zero count succeeds without painting even in opaque mode, and the text pointer may then be
  // null.
  EXPECT_TRUE(TextOutA(canvas_.dc(), 10, 10, "Hello", 0));
  EXPECT_TRUE(TextOutA(canvas_.dc(), 10, 10, nullptr, 0));
  EXPECT_TRUE(ExtTextOutA(canvas_.dc(), 10, 10, 0, nullptr, "", 0, nullptr));
  EXPECT_EQ(CountColor(canvas_, kW, kH, kWhite), kW * kH);

  EXPECT_FALSE(TextOutA(canvas_.dc(), 10, 10, "Hello", -1));
  EXPECT_FALSE(TextOutA(canvas_.dc(), 10, 10, nullptr, 3));
  EXPECT_FALSE(TextOutA(nullptr, 10, 10, "Hello", 5));
  // The font's handle is valid but names no DC, so the call must fail and leave the canvas white.
  EXPECT_FALSE(TextOutA(reinterpret_cast<HDC>(font_), 10, 10, "Hello", 5));
  EXPECT_FALSE(ExtTextOutA(nullptr, 0, 0, ETO_OPAQUE, nullptr, "x", 1, nullptr));
  EXPECT_EQ(CountColor(canvas_, kW, kH, kWhite), kW * kH);
}

TEST_F(TextOutTest, ExtTextOutClipsAndFillsItsRectangle) {
  SetBkMode(canvas_.dc(), TRANSPARENT);
  const RECT clip{20, 0, 40, kH};
  // The text starts at x 0, left of the clip, so unclipped ink would show up in columns 0 to 19.
  ASSERT_TRUE(ExtTextOutA(canvas_.dc(), 0, 5, ETO_CLIPPED, &clip, "MMMMMMMMMM", 10, nullptr));
  const RECT ink = InkBox(canvas_, kW, kH, kWhite);
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 40);

  // ETO_OPAQUE with no text is the classic fast rectangle fill.
  canvas_.Fill(kWhite);
  const RECT fill{5, 6, 25, 16};
  // The rectangle is filled with the background colour although the mode is still transparent. It
  // covers x 5 to 24 and y 6 to 15, which is 200 pixels.
  ASSERT_TRUE(ExtTextOutA(canvas_.dc(), 0, 0, ETO_OPAQUE, &fill, nullptr, 0, nullptr));
  EXPECT_TRUE(InkBox(canvas_, kW, kH, kWhite) == fill);
  EXPECT_EQ(CountColor(canvas_, kW, kH, kBlue), 20 * 10);
}

TEST_F(TextOutTest, ExplicitAdvancesSpreadTheText) {
  SetBkMode(canvas_.dc(), TRANSPARENT);
  // Each entry is the distance from one character's origin to the next, so the letters start at x
  // 5 and 65 and column 35 between them stays white.
  const INT dx[] = {60, 60};
  ASSERT_TRUE(ExtTextOutA(canvas_.dc(), 5, 5, 0, nullptr, "II", 2, dx));
  const RECT ink = InkBox(canvas_, kW, kH, kWhite);
  EXPECT_GE(ink.right, 65);
  for (int y = 0; y < kH; ++y) EXPECT_EQ(canvas_.At(35, y), kWhite);

  // Negative advances run leftwards from the point.
  canvas_.Fill(kWhite);
  // The first letter is drawn at 130 and the second at 130 - 60 = 70, so the ink box reaches from
  // just right of 70 to just right of 130.
  const INT back[] = {-60, -60};
  ASSERT_TRUE(ExtTextOutA(canvas_.dc(), 130, 5, 0, nullptr, "II", 2, back));
  const RECT leftwards = InkBox(canvas_, kW, kH, kWhite);
  EXPECT_GE(leftwards.left, 70);
  EXPECT_LT(leftwards.left, 75);
  EXPECT_LT(leftwards.right, 140);
  EXPECT_GT(leftwards.right, 130);
}

TEST_F(TextOutTest, CharacterExtraSpreadsTheText) {
  SetBkMode(canvas_.dc(), OPAQUE);
  SetTextCharacterExtra(canvas_.dc(), 10);
  ASSERT_TRUE(TextOutA(canvas_.dc(), 5, 5, "abc", 3));
  // Extent already contains the three extras of 10, and the opaque background has to reach through
  // the one after the last letter.
  EXPECT_EQ(InkBox(canvas_, kW, kH, kWhite).right, 5 + Extent("abc").cx);
  // Only the measuring changes here. The pixels come from the earlier draw, so they must be 30
  // wider than the plain extent.
  SetTextCharacterExtra(canvas_.dc(), 0);
  EXPECT_EQ(Extent("abc").cx + 30, InkBox(canvas_, kW, kH, kWhite).right - 5);
}

TEST_F(TextOutTest, AlignmentPlacesTheTextAroundThePoint) {
  // An opaque background paints the whole cell, which lets the ink box stand for the exact cell
  // rectangle in every case below.
  SetBkMode(canvas_.dc(), OPAQUE);
  const SIZE cell = Extent("Wide");
  TEXTMETRICA tm{};
  GetTextMetricsA(canvas_.dc(), &tm);
  struct Case {
    UINT align;
    RECT cell;  // relative to the point (80, 30)
  };
  // Halving truncates, so a centred cell with an odd width of 31 runs from -15 to 16 and the spare
  // pixel falls on the right. With baseline alignment the ascent lies above the point and the rest
  // of the cell below it.
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {0, 0, cell.cx, cell.cy}},
      {TA_RIGHT | TA_TOP, {-cell.cx, 0, 0, cell.cy}},
      {TA_CENTER | TA_TOP, {-cell.cx / 2, 0, cell.cx - cell.cx / 2, cell.cy}},
      {TA_LEFT | TA_BASELINE, {0, -tm.tmAscent, cell.cx, cell.cy - tm.tmAscent}},
      {TA_LEFT | TA_BOTTOM, {0, -cell.cy, cell.cx, 0}},
  };
  for (const Case& c : cases) {
    canvas_.Fill(kWhite);
    // The setter must return the alignment it replaces, which from the second round on is that of
    // the previous case.
    const UINT before = GetTextAlign(canvas_.dc());
    EXPECT_EQ(SetTextAlign(canvas_.dc(), c.align), before);
    EXPECT_EQ(GetTextAlign(canvas_.dc()), c.align);
    ASSERT_TRUE(TextOutA(canvas_.dc(), 80, 30, "Wide", 4));
    EXPECT_TRUE(InkBox(canvas_, kW, kH, kWhite) == layer::Offset(c.cell, 80, 30)) << c.align;
  }
}

TEST_F(TextOutTest, UpdateCurrentPositionMovesPastTheText) {
  SetTextAlign(canvas_.dc(), TA_UPDATECP);
  MoveToEx(canvas_.dc(), 7, 3, nullptr);
  // With TA_UPDATECP the point passed here is ignored: (100, 100) lies below the 50-row canvas,
  // and the text has to start at the current position (7, 3).
  ASSERT_TRUE(TextOutA(canvas_.dc(), 100, 100, "ab", 2));
  POINT p{};
  GetCurrentPositionEx(canvas_.dc(), &p);
  // The current position moves right by the text's extent and keeps its y.
  EXPECT_EQ(p.x, 7 + Extent("ab").cx);
  EXPECT_EQ(p.y, 3);
  EXPECT_EQ(InkBox(canvas_, kW, kH, kWhite).left, 7);
}

TEST_F(TextOutTest, TextAlignFailsOnABadDC) {
  // Zero cannot signal failure here, as it is the valid default alignment checked below.
  EXPECT_EQ(SetTextAlign(nullptr, TA_RIGHT), GDI_ERROR);
  EXPECT_EQ(GetTextAlign(nullptr), GDI_ERROR);
  EXPECT_EQ(GetTextAlign(canvas_.dc()), UINT(TA_LEFT | TA_TOP | TA_NOUPDATECP));
}

TEST_F(TextOutTest, UnderlineAndStrikeOutAreFullRowsAcrossTheText) {
  SetBkMode(canvas_.dc(), TRANSPARENT);
  for (int which = 0; which < 2; ++which) {
    LOGFONTA lf{};
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "Tahoma");
    (which == 0 ? lf.lfUnderline : lf.lfStrikeOut) = 1;
    HFONT font = MakeFont(lf);
    HGDIOBJ old = SelectObject(canvas_.dc(), font);
    canvas_.Fill(kWhite);
    TEXTMETRICA tm{};
    GetTextMetricsA(canvas_.dc(), &tm);
    // The space matters: no glyph leaves ink there, so only a drawn line can make a row red across
    // the whole width.
    ASSERT_TRUE(TextOutA(canvas_.dc(), 10, 5, "a b", 3));
    const LONG cx = Extent("a b").cx;
    int fullRows = 0;
    int rowAt = -1;
    for (int y = 0; y < kH; ++y) {
      bool full = true;
      // Only pure red counts, so a row with blended edge pixels is not taken for part of the line.
      for (int x = 10; x < 10 + cx; ++x) full &= canvas_.At(x, y) == kRed;
      if (full) {
        ++fullRows;
        // Keeps the lowest full row, as a line may be more than one pixel thick.
        rowAt = y;
      }
    }
    EXPECT_GE(fullRows, 1) << which;
    // The text is aligned by its top, so the baseline lies one ascent below y 5.
    const int baseline = 5 + tm.tmAscent;
    if (which == 0) {
      // An underline belongs on or below the baseline but inside the cell; a strike-out belongs
      // above the baseline and below the internal leading.
      EXPECT_GT(rowAt, baseline - 1);
      EXPECT_LT(rowAt, 5 + tm.tmHeight);
    } else {
      EXPECT_LT(rowAt, baseline);
      EXPECT_GT(rowAt, 5 + tm.tmInternalLeading);
    }
    SelectObject(canvas_.dc(), old);
    DeleteObject(font);
  }
}

TEST_F(TextOutTest, Windows1252BytesRenderTheirOwnGlyphs) {
  SetBkMode(canvas_.dc(), TRANSPARENT);
  ASSERT_TRUE(TextOutA(canvas_.dc(), 10, 5, "e", 1));
  const RECT plain = InkBox(canvas_, kW, kH, kWhite);
  canvas_.Fill(kWhite);
  ASSERT_TRUE(TextOutA(canvas_.dc(), 10, 5, "\xE9", 1));
  const RECT acute = InkBox(canvas_, kW, kH, kWhite);
  // The accent raises the top of the ink, while the letter beneath it still ends at the same
  // bottom row.
  EXPECT_LT(acute.top, plain.top);
  EXPECT_EQ(acute.bottom, plain.bottom);
  canvas_.Fill(kWhite);
  ASSERT_TRUE(TextOutA(canvas_.dc(), 10, 5, "\x80\x93\x99", 3));  // euro, en dash, trade mark
  EXPECT_GT(InkBox(canvas_, kW, kH, kWhite).right, 10);
}

TEST_F(TextOutTest, NonAntialiasedFontsAndMonochromeBitmapsUseOnlyTwoColours) {
  LOGFONTA lf{};
  lf.lfHeight = -16;
  // Without antialiasing each pixel is pure text or background colour, so blends that RedBlend
  // would accept are failures here.
  lf.lfQuality = NONANTIALIASED_QUALITY;
  HFONT sharp = MakeFont(lf);
  HGDIOBJ old = SelectObject(canvas_.dc(), sharp);
  SetBkMode(canvas_.dc(), OPAQUE);
  ASSERT_TRUE(TextOutA(canvas_.dc(), 4, 4, "Sharp", 5));
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const COLORREF c = canvas_.At(x, y);
      EXPECT_TRUE(c == kWhite || c == kRed || c == kBlue) << x << "," << y;
    }
  }
  SelectObject(canvas_.dc(), old);
  DeleteObject(sharp);

  HDC mono = CreateCompatibleDC(nullptr);
  // One plane of one bit gives a monochrome bitmap. No initial bits are passed, so the white fill
  // below is needed before pixels can be judged.
  HBITMAP bits = CreateBitmap(60, 30, 1, 1, nullptr);
  HGDIOBJ oldBits = SelectObject(mono, bits);
  HGDIOBJ oldFont = SelectObject(mono, font_);
  const RECT all{0, 0, 60, 30};
  FillRect(mono, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(mono, TRANSPARENT);
  // This DC keeps its default black text colour, and even an antialiased font must come out as
  // pure black and white on one bit per pixel.
  ASSERT_TRUE(TextOutA(mono, 2, 2, "Mono", 4));
  int black = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      const COLORREF c = GetPixel(mono, x, y);
      EXPECT_TRUE(c == RGB(0, 0, 0) || c == kWhite);
      black += c == RGB(0, 0, 0);
    }
  }
  EXPECT_GT(black, 0);
  // font_ belongs to the fixture, so it is taken out of this DC before TearDown deletes it. The
  // bitmap is likewise deselected before its deletion.
  SelectObject(mono, oldFont);
  SelectObject(mono, oldBits);
  DeleteObject(bits);
  DeleteDC(mono);
}

TEST(TextOutWindow, DrawsIntoTheClientAreaOfTheWindowSurface) {
  constexpr DWORD kVisible = 0x10000000;
  HWND top = PlaceWindow(nullptr, {0, 0, 120, 60}, {4, 4, 116, 56}, kVisible);
  HDC dc = GetDC(top);
  ASSERT_NE(dc, nullptr);
  SetTextColor(dc, kRed);
  SetBkColor(dc, kBlue);
  // The text starts 30 pixels left of the client area and runs on past its right edge, so it has
  // to be cut on both sides.
  ASSERT_TRUE(TextOutA(dc, -30, 0, "MMMMMMMMMMMMMMMMMMMM", 20));
  EXPECT_EQ(SurfacePixel(top, 4, 4), kBlue);  // the client's corner lies inside the cell
  for (int y = 0; y < 60; ++y) {
    EXPECT_EQ(SurfacePixel(top, 3, y), RGB(0, 0, 0)) << y;  // the frame stays untouched
    // The client rectangle excludes its right edge, so 115 is its last column and 116 is already
    // frame.
    EXPECT_EQ(SurfacePixel(top, 116, y), RGB(0, 0, 0)) << y;
  }
  // What changed waits in the window's damage for the display.
  const layer::Region& damage = WindowObject(top).damage;
  EXPECT_TRUE(damage.Contains({4, 4}));
  EXPECT_TRUE(damage.Contains({115, 4}));
  ReleaseDC(top, dc);
}

}  // namespace
}  // namespace quenkar::test_support
