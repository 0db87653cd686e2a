// Arc, Pie, Chord, ArcTo, AngleArc, PolyBezier and PolyBezierTo: which part of the ellipse each
// draws, the arc direction, the current position and the counts they accept.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// A 21 x 21 canvas with a red one-pixel pen and a blue brush. The circle in (0, 0, 21, 21) has
// its centre at (10, 10) and radius 10; (20, 10) is east and (10, 0) north.
class Curves : public ::testing::Test {
 protected:
  Curves() : canvas_(21, 21) {
    pen_ = CreatePen(PS_SOLID, 1, kRed);
    brush_ = CreateSolidBrush(kBlue);
    SelectObject(dc(), pen_);
    SelectObject(dc(), brush_);
  }
  ~Curves() override {
    SelectObject(dc(), GetStockObject(BLACK_PEN));
    SelectObject(dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  HDC dc() const { return canvas_.dc(); }
  COLORREF At(int x, int y) const { return canvas_.At(x, y); }
  POINT Position() const {
    POINT p{};
    GetCurrentPositionEx(dc(), &p);
    return p;
  }
  MemoryCanvas canvas_;
  HPEN pen_;
  HBRUSH brush_;
};

// Points on the circle at 45, 135, 225 and 315 degrees.
constexpr POINT kNorthEast{17, 3}, kNorthWest{3, 3}, kSouthWest{3, 17}, kSouthEast{17, 17};

TEST_F(Curves, ArcRunsCounterClockwiseFromTheStartRayToTheEndRayByDefault) {
  EXPECT_EQ(GetArcDirection(dc()), AD_COUNTERCLOCKWISE);
  EXPECT_TRUE(Arc(dc(), 0, 0, 21, 21, 30, 10, 10, -5));  // rays: only their direction counts
  EXPECT_EQ(At(20, 10), kRed);                           // starts exactly on the east ray
  EXPECT_EQ(At(kNorthEast.x, kNorthEast.y), kRed);
  EXPECT_NE(At(kNorthWest.x, kNorthWest.y), kRed);
  EXPECT_NE(At(kSouthEast.x, kSouthEast.y), kRed);
  EXPECT_EQ(Position().x, 0);  // Arc leaves the current position alone
}

TEST_F(Curves, ClockwiseTakesTheOtherWayRoundAndCoincidingRaysTheWholeEllipse) {
  EXPECT_EQ(SetArcDirection(dc(), AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
  EXPECT_EQ(SetArcDirection(dc(), 3), 0);
  EXPECT_TRUE(Arc(dc(), 0, 0, 21, 21, 30, 10, 10, -5));
  EXPECT_NE(At(kNorthEast.x, kNorthEast.y), kRed);
  for (POINT p : {kNorthWest, kSouthWest, kSouthEast}) EXPECT_EQ(At(p.x, p.y), kRed);

  canvas_.Fill(RGB(255, 255, 255));
  EXPECT_TRUE(Arc(dc(), 0, 0, 21, 21, 20, 10, 40, 10));
  for (POINT p : {kNorthEast, kNorthWest, kSouthWest, kSouthEast}) EXPECT_EQ(At(p.x, p.y), kRed);
}

TEST_F(Curves, PieAndChordCloseTheArcAndFillInside) {
  EXPECT_TRUE(Pie(dc(), 0, 0, 21, 21, 20, 10, 10, 0));
  EXPECT_EQ(At(15, 10), kRed);  // the radius back to the centre
  EXPECT_EQ(At(10, 5), kRed);
  EXPECT_EQ(At(14, 6), kBlue);
  EXPECT_NE(At(6, 14), kBlue);

  canvas_.Fill(RGB(255, 255, 255));
  EXPECT_TRUE(Chord(dc(), 0, 0, 21, 21, 20, 10, 10, 0));
  EXPECT_EQ(At(15, 5), kRed);  // the chord from east to north
  EXPECT_EQ(At(17, 5), kBlue);
  EXPECT_NE(At(12, 6), kBlue);  // beyond the chord, toward the centre
  EXPECT_NE(At(12, 6), kRed);
}

TEST_F(Curves, ArcToAndAngleArcDrawFromTheCurrentPositionAndEndWhereTheArcEnds) {
  MoveToEx(dc(), 0, 20, nullptr);
  EXPECT_TRUE(ArcTo(dc(), 0, 0, 21, 21, 20, 10, 10, 0));
  EXPECT_EQ(At(10, 15), kRed);  // the line to the arc's start at (20, 10)
  EXPECT_EQ(Position().x, 10);
  EXPECT_EQ(Position().y, 0);

  canvas_.Fill(RGB(255, 255, 255));
  MoveToEx(dc(), 0, 0, nullptr);
  EXPECT_TRUE(AngleArc(dc(), 10, 10, 5, 0.0f, 90.0f));  // east of the centre, then up to north
  EXPECT_EQ(At(5, 3), kRed);                            // on the line to (15, 10)
  EXPECT_EQ(At(15, 10), kRed);
  EXPECT_EQ(Position().x, 10);
  EXPECT_EQ(Position().y, 5);
  EXPECT_TRUE(AngleArc(dc(), 10, 10, 5, 90.0f, -450.0f));  // clockwise, round once more
  EXPECT_EQ(Position().x, 15);
  EXPECT_EQ(Position().y, 10);
}

TEST_F(Curves, BeziersTakeThreePointsACurveAndPolyBezierToMovesThePosition) {
  const POINT straight[] = {{0, 5}, {3, 5}, {6, 5}, {9, 5}};
  EXPECT_TRUE(PolyBezier(dc(), straight, 4));
  for (int x = 0; x < 9; ++x) EXPECT_EQ(At(x, 5), kRed) << x;
  EXPECT_NE(At(9, 5), kRed);  // the last point is left out, as LineTo does

  const POINT arch[] = {{0, 20}, {20, 20}, {20, 0}};  // from the position (0, 0)
  MoveToEx(dc(), 0, 0, nullptr);
  EXPECT_TRUE(PolyBezierTo(dc(), arch, 3));
  EXPECT_EQ(Position().x, 20);
  EXPECT_EQ(Position().y, 0);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(10, 15), kRed);  // the middle of the curve: (10, 15)

  for (DWORD count : {2u, 3u, 5u}) EXPECT_FALSE(PolyBezier(dc(), straight, count)) << count;
  EXPECT_FALSE(PolyBezierTo(dc(), arch, 2));
  EXPECT_FALSE(PolyBezier(dc(), nullptr, 4));
}

}  // namespace
}  // namespace quenkar::test_support
