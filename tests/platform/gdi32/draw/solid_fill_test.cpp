// Solid fills of every run length: short runs, long ones from any start, whole rows written as
// one run, and rows split by the clip; each covers exactly its rectangle.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi32/draw/fill_pixels.h"
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr int kWidth = 2100, kHeight = 3;
constexpr COLORREF kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

struct FillCase {
  const char* name;
  RECT rect;
};

const FillCase kFillCases[] = {
    {"one pixel", {5, 1, 6, 2}},
    {"a short run", {1, 0, 1024, 3}},
    {"a long run from an odd start", {3, 1, 1027, 2}},
    {"a long run to the last column", {kWidth - 1500, 0, kWidth, 2}},
    {"whole rows", {0, 1, kWidth, 3}},
    {"beyond every edge", {-50, -5, kWidth + 50, kHeight + 5}},
};

bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The first pixel whose colour is not blue inside `covered` and white outside it and `hole`.
std::string FirstWrongPixel(const MemoryCanvas& canvas, const RECT& covered,
                            const RECT& hole = {0, 0, 0, 0}) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF want = Inside(covered, x, y) && !Inside(hole, x, y) ? kBlue : kWhite;
      if (canvas.At(x, y) != want) return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "none";
}

TEST(SolidFill, FillRectAndShapeInsidesCoverExactlyTheirPixels) {
  HBRUSH blue = CreateSolidBrush(kBlue);
  for (const FillCase& c : kFillCases) {
    MemoryCanvas canvas(kWidth, kHeight);
    EXPECT_TRUE(FillRect(canvas.dc(), &c.rect, blue));
    EXPECT_EQ(FirstWrongPixel(canvas, c.rect), "none") << "FillRect: " << c.name;

    // Without a pen the shape's inside reaches one pixel short of its right and bottom edges.
    MemoryCanvas shape(kWidth, kHeight);
    SelectObject(shape.dc(), GetStockObject(NULL_PEN));
    SelectObject(shape.dc(), blue);
    EXPECT_TRUE(
        Rectangle(shape.dc(), c.rect.left, c.rect.top, c.rect.right + 1, c.rect.bottom + 1));
    EXPECT_EQ(FirstWrongPixel(shape, c.rect), "none") << "Rectangle: " << c.name;
    SelectObject(shape.dc(), GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(blue);
}

// Every way of writing a run, short and long, through the caches, streamed or split between
// the two, from every alignment, stops at its ends.
TEST(SolidFill, RunsOfEveryLengthAndStartStopAtTheirEnds) {
  constexpr std::uint32_t kOld = 0x00123456, kNew = 0x00ABCDEF;
  for (const std::size_t count : {0u, 1u, 5u, 1023u, 1024u, 1025u, 4099u}) {
    for (const std::size_t start : {1u, 2u, 3u, 4u}) {
      // Where streaming starts: before the run, inside it, after it.
      for (const std::size_t streamFrom : {std::size_t(0), start + count / 3 + 1, count + 8}) {
        std::vector<std::uint32_t> pixels(count + 8, kOld);
        layer::FillPixels(pixels.data() + start, count, kNew, pixels.data() + streamFrom);
        layer::FinishStreamedFill();
        std::size_t wrong = 0;
        while (wrong < pixels.size() &&
               pixels[wrong] == (wrong >= start && wrong < start + count ? kNew : kOld))
          ++wrong;
        EXPECT_EQ(wrong, pixels.size())
            << count << " from " << start << ", streamed from " << streamFrom;
      }
    }
  }
}

TEST(SolidFill, RowsSplitByTheClipKeepTheHole) {
  MemoryCanvas canvas(kWidth, kHeight);
  const RECT hole{1000, 1, 1100, 2};
  ExcludeClipRect(canvas.dc(), hole.left, hole.top, hole.right, hole.bottom);
  const RECT all{0, 0, kWidth, kHeight};
  HBRUSH blue = CreateSolidBrush(kBlue);
  EXPECT_TRUE(FillRect(canvas.dc(), &all, blue));
  DeleteObject(blue);
  EXPECT_EQ(FirstWrongPixel(canvas, all, hole), "none");
}

}  // namespace
}  // namespace quenkar::test_support
