// Resizing a surface: the pixels that stay inside keep their place, new ones take the fill.
#include <gtest/gtest.h>

#include "platform/core/surface.h"

namespace quenkar::layer {
namespace {

struct ResizeCase {
  int width;
  int height;
};

class SurfaceResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(SurfaceResize, KeptPixelsStayAndNewOnesTakeTheFill) {
  Surface surface(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) surface.Row(y)[x] = std::uint32_t(y * 16 + x);
  }
  const auto [w, h] = GetParam();
  surface.Resize(w, h, 0xABCDEF);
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

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResize,
                         ::testing::Values(ResizeCase{5, 6}, ResizeCase{5, 2}, ResizeCase{7, 4},
                                           ResizeCase{3, 4}, ResizeCase{8, 6}, ResizeCase{2, 1},
                                           ResizeCase{0, 0}, ResizeCase{5, 0}));

}  // namespace
}  // namespace quenkar::layer
