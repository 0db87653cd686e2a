// The rectangle helpers against their documented results.
#include <gtest/gtest.h>

#include "platform/win32.h"

namespace {

// Compares the four coordinates, so two empty rectangles with different corners are not the same.
bool Same(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

// Holds, for one pair, the return value and the output of IntersectRect, UnionRect and
// SubtractRect, in that order. `difference` is `a` less `b`, so swapping the two changes the case.
struct TwoRectCase {
  RECT a, b;
  BOOL intersects;
  RECT intersection;
  BOOL unites;
  RECT unionRect;
  BOOL subtracts;
  RECT difference;
};

TEST(Rectangles, IntersectUnionAndSubtractAsDocumented) {
  // SubtractRect can only give a rectangle. It trims `a` when `b` spans its full width or height,
  // and otherwise returns `a` whole, as for overlapping corners. A fully covered `a` gives zeros,
  // but an `a` that was empty already keeps its own coordinates, both with FALSE.
  const TwoRectCase cases[] = {
      // overlapping corners
      {{0, 0, 10, 10},
       {5, 5, 15, 15},
       TRUE,
       {5, 5, 10, 10},
       TRUE,
       {0, 0, 15, 15},
       TRUE,
       {0, 0, 10, 10}},
      // disjoint: no intersection, empty result
      {{0, 0, 10, 10},
       {20, 20, 30, 30},
       FALSE,
       {0, 0, 0, 0},
       TRUE,
       {0, 0, 30, 30},
       TRUE,
       {0, 0, 10, 10}},
      // edges touching only: no intersection
      {{0, 0, 10, 10},
       {10, 0, 20, 10},
       FALSE,
       {0, 0, 0, 0},
       TRUE,
       {0, 0, 20, 10},
       TRUE,
       {0, 0, 10, 10}},
      // the second covers the top of the first across its width
      {{0, 0, 10, 10},
       {-5, -5, 15, 4},
       TRUE,
       {0, 0, 10, 4},
       TRUE,
       {-5, -5, 15, 10},
       TRUE,
       {0, 4, 10, 10}},
      // ... the right side across its height
      {{0, 0, 10, 10},
       {6, -1, 12, 11},
       TRUE,
       {6, 0, 10, 10},
       TRUE,
       {0, -1, 12, 11},
       TRUE,
       {0, 0, 6, 10}},
      // the second covers all of the first
      {{2, 2, 8, 8}, {0, 0, 10, 10}, TRUE, {2, 2, 8, 8}, TRUE, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
      // an empty rectangle is left out of a union and intersects nothing
      {{5, 5, 5, 20},
       {0, 0, 10, 10},
       FALSE,
       {0, 0, 0, 0},
       TRUE,
       {0, 0, 10, 10},
       FALSE,
       {5, 5, 5, 20}},
      {{3, 3, 1, 1}, {4, 4, 2, 2}, FALSE, {0, 0, 0, 0}, FALSE, {0, 0, 0, 0}, FALSE, {3, 3, 1, 1}},
  };
  for (const TwoRectCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom << " with "
                 << c.b.left << "," << c.b.top << "," << c.b.right << "," << c.b.bottom);
    // No case expects -7, so a call that leaves the output unwritten fails the comparison. It is
    // set again before each call to keep one result from passing for the next.
    RECT out{-7, -7, -7, -7};
    EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.intersects);
    EXPECT_TRUE(Same(out, c.intersection));
    out = {-7, -7, -7, -7};
    EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.unites);
    EXPECT_TRUE(Same(out, c.unionRect));
    out = {-7, -7, -7, -7};
    EXPECT_EQ(SubtractRect(&out, &c.a, &c.b), c.subtracts);
    EXPECT_TRUE(Same(out, c.difference));
  }
}

TEST(Rectangles, SettersMoversAndTests) {
  RECT r{};
  EXPECT_TRUE(SetRect(&r, 1, 2, 30, 40));
  EXPECT_TRUE(Same(r, {1, 2, 30, 40}));
  // Inflating moves both edges of an axis: 1 - 2 = -1 and 30 + 2 = 32. A negative amount shrinks,
  // so 2 + 3 = 5 and 40 - 3 = 37.
  EXPECT_TRUE(InflateRect(&r, 2, -3));
  EXPECT_TRUE(Same(r, {-1, 5, 32, 37}));
  // An offset moves opposite edges alike, so the size stays 33 x 32 while the corner goes to (9,
  // 0).
  EXPECT_TRUE(OffsetRect(&r, 10, -5));
  EXPECT_TRUE(Same(r, {9, 0, 42, 32}));
  RECT copy{};
  EXPECT_TRUE(CopyRect(&copy, &r));
  EXPECT_TRUE(EqualRect(&copy, &r));
  // Left and top edges are inside, right and bottom outside.
  EXPECT_TRUE(PtInRect(&r, POINT{9, 0}));
  EXPECT_FALSE(PtInRect(&r, POINT{42, 10}));
  EXPECT_FALSE(PtInRect(&r, POINT{10, 32}));
  EXPECT_FALSE(IsRectEmpty(&r));
  EXPECT_TRUE(SetRectEmpty(&r));
  EXPECT_TRUE(IsRectEmpty(&r));
  // Its right edge is left of its left edge, which makes it empty although its height is 10.
  const RECT inverted{10, 10, 0, 20};
  EXPECT_TRUE(IsRectEmpty(&inverted));
  EXPECT_FALSE(EqualRect(&r, &inverted));
}

TEST(Rectangles, NullPointersFailWithoutTouchingAnything) {
  const RECT r{0, 0, 1, 1};
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
  EXPECT_FALSE(SetRectEmpty(nullptr));
  EXPECT_FALSE(CopyRect(nullptr, &r));
  EXPECT_FALSE(InflateRect(nullptr, 1, 1));
  EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
  EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
  EXPECT_FALSE(UnionRect(nullptr, &r, &r));
  EXPECT_FALSE(SubtractRect(nullptr, &r, &r));
  EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
  EXPECT_FALSE(EqualRect(nullptr, &r));
  // The odd one out: a null pointer counts as an empty rectangle, so the answer is TRUE where the
  // calls above return FALSE.
  EXPECT_TRUE(IsRectEmpty(nullptr));
}

}  // namespace
