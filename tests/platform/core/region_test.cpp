/*
 * Checks region arithmetic by covered area. Summing rectangle areas gives the pixel count only if
 * the region keeps its rectangles disjoint, so an overlap would show as a larger sum.
 */
#include "platform/core/region.h"

#include <gtest/gtest.h>

namespace quenkar::layer {
namespace {

long Area(const Region& region) {
  long area = 0;
  for (const RECT& r : region.Rects()) area += long(Width(r)) * Height(r);
  return area;
}

TEST(Region, OverlappingAddsCountEachPixelOnce) {
  Region region;
  region.Add({0, 0, 10, 10});
  region.Add({5, 5, 15, 15});
  EXPECT_EQ(Area(region), 175);
  EXPECT_EQ(region.Bounds(), (RECT{0, 0, 15, 15}));
  EXPECT_TRUE(region.Contains({14, 14}));
  EXPECT_FALSE(region.Contains({14, 2}));
}

TEST(Region, SubtractAndIntersect) {
  Region region({0, 0, 10, 10});
  region.Subtract({2, 2, 8, 8});
  EXPECT_EQ(Area(region), 64);
  EXPECT_FALSE(region.Contains({5, 5}));
  region.Intersect({0, 0, 5, 10});
  // The left half has 50 pixels; the hole takes 3 x 6 = 18 of them.
  EXPECT_EQ(Area(region), 50 - 18);
  region.Subtract({-100, -100, 100, 100});
  EXPECT_TRUE(region.Empty());
}

}  // namespace
}  // namespace quenkar::layer
