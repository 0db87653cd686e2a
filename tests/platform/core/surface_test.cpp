// Resizing a surface: the pixels that stay inside keep their place, new ones take the fill,
// in memory of its own or in memory lent by whoever shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/surface.h"

namespace quenkar::layer {
namespace {

// Lent memory whose reader is busy until a writer waits for it.
struct Storage {
  std::vector<std::uint32_t> pixels;
};

class BusyMemory final : Storage, public LentPixels {
 public:
  explicit BusyMemory(std::size_t count)
      : Storage{std::vector<std::uint32_t>(count)}, LentPixels(pixels.data(), count) {
    MarkReading();
  }
  int waits = 0;

 private:
  void WaitForReads() override {
    ++waits;
    MarkRead();
  }
};

struct ResizeCase {
  int width;
  int height;
};

class SurfaceResize : public ::testing::TestWithParam<ResizeCase> {
 protected:
  static Surface Numbered() {
    Surface surface(5, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) surface.Row(y)[x] = std::uint32_t(y * 16 + x);
    }
    return surface;
  }
  static void ExpectResized(const Surface& surface, int w, int h) {
    ASSERT_EQ(surface.width, w);
    ASSERT_EQ(surface.height, h);
    ASSERT_EQ(surface.pixels.size(), std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t want = x < 5 && y < 4 ? std::uint32_t(y * 16 + x) : 0xABCDEF;
        EXPECT_EQ(surface.Row(y)[x], want) << x << "," << y;
      }
    }
  }
};

TEST_P(SurfaceResize, KeptPixelsStayAndNewOnesTakeTheFill) {
  Surface surface = Numbered();
  const auto [w, h] = GetParam();
  surface.Resize(w, h, 0xABCDEF);
  ExpectResized(surface, w, h);
}

// Into lent memory, and from there back into memory of its own.
TEST_P(SurfaceResize, KeptPixelsMoveIntoLentMemoryAndBack) {
  Surface surface = Numbered();
  const auto [w, h] = GetParam();
  const auto memory = std::make_shared<BusyMemory>(std::size_t(w) * h + 3);
  surface.Resize(w, h, memory, 0xABCDEF);
  EXPECT_EQ(memory->waits, 1) << "written while its reader was busy";
  EXPECT_EQ(surface.pixels.lent(), memory.get());
  ExpectResized(surface, w, h);
  surface.Resize(w + 1, h, 0xABCDEF);
  EXPECT_EQ(surface.pixels.lent(), nullptr);
  surface.Resize(w, h, 0xABCDEF);
  ExpectResized(surface, w, h);
}

// Memory large enough for both sizes: the pixels move inside it.
TEST_P(SurfaceResize, KeptPixelsMoveInsideTheSameLentMemory) {
  Surface surface = Numbered();
  const auto [w, h] = GetParam();
  const auto memory = std::make_shared<BusyMemory>(std::max<std::size_t>(20, std::size_t(w) * h));
  surface.Resize(5, 4, memory);
  surface.Resize(w, h, memory, 0xABCDEF);
  EXPECT_EQ(surface.pixels.lent(), memory.get());
  ExpectResized(surface, w, h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResize,
                         ::testing::Values(ResizeCase{5, 6}, ResizeCase{5, 2}, ResizeCase{7, 4},
                                           ResizeCase{3, 4}, ResizeCase{8, 6}, ResizeCase{2, 1},
                                           ResizeCase{0, 0}, ResizeCase{5, 0}));

}  // namespace
}  // namespace quenkar::layer
