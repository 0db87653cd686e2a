// FillRect, FrameRect, InvertRect and the brushes they take.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Draws with the fill, frame and invert calls on small in-memory canvases and compares the result
// pixel by pixel, often as a picture made of characters. The table cases cover the shape of the
// filled rectangle, and the other tests cover what may be passed as a brush, how palette colours
// resolve, and which device context settings are ignored. A last test repeats the edge checks on a
// big surface. Brushes the tests create are deleted at their end, while stock and system colour
// brushes are shared and stay.
constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

struct FillCase {
  const char* name;
  RECT rect;
  const char* picture;  // 6 x 4, '#' red
};

// Test names may hold only letters, digits and underscores, so "far away" becomes "far_away".
std::string CaseName(const ::testing::TestParamInfo<FillCase>& param) {
  std::string n = param.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

class FillRectCases : public ::testing::TestWithParam<FillCase> {};

// Left and top belong to the rectangle, right and bottom do not: {1, 1, 4, 3} covers columns 1 to
// 3 and rows 1 and 2.
TEST_P(FillRectCases, FillsTheHalfOpenRectangle) {
  MemoryCanvas canvas(6, 4);
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_NE(FillRect(canvas.dc(), &GetParam().rect, brush), 0);
  EXPECT_EQ(canvas.Picture(kRed), GetParam().picture);
  DeleteObject(brush);
}

// The inverted rectangle gives the same picture as the plain one, as its sides are put in order
// first. An empty one draws nothing but still counts as success. The far away one is 2^28 wide, so
// clipping must cope with large coordinates.
INSTANTIATE_TEST_SUITE_P(
    Fill, FillRectCases,
    ::testing::Values(
        FillCase{"plain", {1, 1, 4, 3}, "......\n.###..\n.###..\n......\n"},
        FillCase{"empty", {2, 1, 2, 3}, "......\n......\n......\n......\n"},
        FillCase{"inverted", {4, 3, 1, 1}, "......\n.###..\n.###..\n......\n"},
        FillCase{"clipped", {-5, -5, 2, 1}, "##....\n......\n......\n......\n"},
        FillCase{"far away", {-(1 << 27), 2, 1 << 27, 3}, "......\n......\n######\n......\n"}),
    CaseName);

TEST(FillRect, TakesSystemColourValuesAndRefusesBadBrushes) {
  MemoryCanvas canvas(2, 1);
  const RECT r{0, 0, 1, 1};
  // A system colour index plus one may stand in for a brush; the one added keeps index 0 apart
  // from a null handle.
  EXPECT_NE(FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), 0);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(canvas.At(1, 0), kWhite);
  EXPECT_EQ(FillRect(canvas.dc(), &r, nullptr), 0);
  EXPECT_EQ(FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(std::uintptr_t(0x00400003))), 0);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  // A valid handle of the wrong kind is refused as well.
  EXPECT_EQ(FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(pen)), 0);
  DeleteObject(pen);
  // The null brush succeeds without drawing, so the pixel keeps the button colour from the first
  // call.
  EXPECT_NE(FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(FillRect(nullptr, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
}

TEST(FillRect, PaletteIndexZeroIsBlackAndPaletteRgbIsPlain) {
  MemoryCanvas canvas(2, 1);
  HBRUSH index = CreateSolidBrush(PALETTEINDEX(0));
  HBRUSH paletteRgb = CreateSolidBrush(PALETTERGB(0, 255, 255));
  const RECT left{0, 0, 1, 1}, right{1, 0, 2, 1};
  FillRect(canvas.dc(), &left, index);
  FillRect(canvas.dc(), &right, paletteRgb);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), RGB(0, 255, 255));
  LOGBRUSH lb{};
  GetObjectA(index, sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, PALETTEINDEX(0));  // stored as given
  DeleteObject(index);
  DeleteObject(paletteRgb);
}

TEST(FillRect, IgnoresTheMixAndTheSelectedObjects) {
  MemoryCanvas canvas(2, 1, RGB(0, 0, 255));
  // If the mix were used, white over blue would come out as yellow, (255, 255, 0), instead of
  // white.
  SetROP2(canvas.dc(), R2_XORPEN);
  const RECT r{0, 0, 1, 1};
  FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(canvas.At(0, 0), kWhite);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
}

TEST(SysColorBrush, IsSharedAndSurvivesDeleteObject) {
  HBRUSH brush = GetSysColorBrush(COLOR_WINDOW);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), brush);
  // DeleteObject reports success, yet the brush must go on working, since every caller asking for
  // this colour gets the same handle.
  EXPECT_TRUE(DeleteObject(brush));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectA(brush, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbStyle, UINT(BS_SOLID));
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(GetSysColorBrush(31), nullptr);
  EXPECT_EQ(GetSysColorBrush(-1), nullptr);
}

TEST(FrameRect, DrawsAOnePixelBorderWithTheBrush) {
  MemoryCanvas canvas(5, 4);
  HBRUSH brush = CreateSolidBrush(kRed);
  const RECT r{0, 0, 4, 4};
  EXPECT_NE(FrameRect(canvas.dc(), &r, brush), 0);
  // The right and bottom sides are drawn just inside the rectangle, in column 3 and row 3, so
  // column 4 stays empty.
  EXPECT_EQ(canvas.Picture(kRed), "####.\n#..#.\n#..#.\n####.\n");
  DeleteObject(brush);
}

TEST(InvertRect, InvertsTheColourBits) {
  MemoryCanvas canvas(3, 1, RGB(0x12, 0x34, 0x56));
  const RECT r{1, 0, 3, 1};
  EXPECT_TRUE(InvertRect(canvas.dc(), &r));
  EXPECT_EQ(canvas.At(0, 0), RGB(0x12, 0x34, 0x56));
  // Each component becomes 255 minus itself: 0x12 turns into 0xED, 0x34 into 0xCB and 0x56 into
  // 0xA9.
  EXPECT_EQ(canvas.At(1, 0), RGB(0xED, 0xCB, 0xA9));
}

// Surfaces too large for the caches are filled by another path; its edges must be as exact.
TEST(FillRect, LargeSurfacesAreFilledExactlyToTheEdges) {
  constexpr int kWidth = 2304, kHeight = 2048;
  struct Case {
    const char* name;
    RECT rect;
  };
  const Case cases[] = {
      {"odd edges", {3, 1, kWidth - 2, kHeight - 1}},
      {"whole rows", {0, 5, kWidth, kHeight - 3}},
  };
  MemoryCanvas canvas(kWidth, kHeight);
  HBRUSH brush = CreateSolidBrush(kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share the canvas, so the red of the first has to be wiped before the second.
    canvas.Fill(kWhite);
    ASSERT_NE(FillRect(canvas.dc(), &c.rect, brush), 0);
    // Checks whole rows, but only those on either side of the top and bottom edges, one in the
    // middle and the canvas's own first and last.
    for (int y : {0, int(c.rect.top) - 1, int(c.rect.top), 1000, int(c.rect.bottom) - 1,
                  int(c.rect.bottom), kHeight - 1}) {
      // A rectangle starting at row 0 would ask for row -1, and one ending at the canvas's edge
      // for row kHeight.
      if (y < 0 || y >= kHeight) continue;
      const bool inside = y >= c.rect.top && y < c.rect.bottom;
      for (int x = 0; x < kWidth; ++x) {
        const bool red = inside && x >= c.rect.left && x < c.rect.right;
        // Stops at the first wrong pixel, as going on could report thousands.
        ASSERT_EQ(canvas.At(x, y), red ? kRed : kWhite) << x << "," << y;
      }
    }
  }
  DeleteObject(brush);
}

}  // namespace
}  // namespace quenkar::test_support
