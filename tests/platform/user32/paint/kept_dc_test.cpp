// Which DC a window gets: common DCs with fresh attributes, the one DC of a CS_OWNDC window or
// a CS_CLASSDC class with its attributes kept, GetDCEx's choices, releasing and deleting, and
// what becomes of a window's DCs when it goes.
#include <cstdint>
#include <string>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

// Gives each parameterised test the name field of its case as a suffix, so a failure reads as
// "ClipSiblings" rather than as an index. gtest needs these names to be unique within a table and
// made of letters, digits and underscores, which binds every name added to the tables below.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

struct ClassCase {
  const char* name;
  UINT style;
  bool sameForTheWindow;   // GetDC gives the window one DC every time
  bool sharedWithSibling;  // another window of the class gets that DC too
};

// Registers the test class with the style under test and opens two windows of it. Two are needed
// because one window alone cannot tell a DC kept per window from one kept per class.
class KeptDC : public ::testing::TestWithParam<ClassCase> {
 protected:
  void SetUp() override {
    ASSERT_NE(RegisterTestClass({.style = GetParam().style}), 0);
    first_ = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    second_ = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(first_ && second_);
  }
  HWND first_ = nullptr;
  HWND second_ = nullptr;
};

// Changes a DC's attributes, lets it go, and then takes DCs in each further way, comparing every
// handle with the first one. The steps build on each other: dc stays as the reference handle
// throughout, even after it has been released.
TEST_P(KeptDC, TheClassDecidesWhichDCAWindowGetsAndWhetherItKeepsItsAttributes) {
  const ClassCase& c = GetParam();
  HDC dc = GetDC(first_);
  ASSERT_NE(dc, nullptr);
  // Both values differ from what a fresh DC has (black text, OPAQUE), so the checks after the
  // second GetDC can tell kept attributes from reset ones.
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkMode(dc, TRANSPARENT);
  EXPECT_EQ(ReleaseDC(first_, dc), 1);

  HDC again = GetDC(first_);
  // For the Common case the handle itself must differ, although dc was released just before.
  // Handing the same handle value out again at once would fail this line.
  EXPECT_EQ(again == dc, c.sameForTheWindow);
  EXPECT_EQ(GetTextColor(again), c.sameForTheWindow ? RGB(1, 2, 3) : RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(again), c.sameForTheWindow ? TRANSPARENT : OPAQUE);
  EXPECT_EQ(WindowFromDC(again), first_);
  EXPECT_TRUE(DeleteDC(again));  // an own or class DC stays all the same
  // GetTextColor answers CLR_INVALID for a handle that no longer exists, which makes it the test
  // for a live DC here and further down. DeleteDC reports success in all three cases, but only the
  // common DC is gone afterwards.
  EXPECT_EQ(GetTextColor(again) != CLR_INVALID, c.sameForTheWindow);

  HDC sibling = GetDC(second_);
  EXPECT_EQ(sibling == dc, c.sharedWithSibling);
  EXPECT_EQ(WindowFromDC(sibling), second_);  // a class DC follows the window that took it
  ReleaseDC(second_, sibling);

  InvalidateRect(first_, nullptr, FALSE);
  PAINTSTRUCT ps;
  // Painting uses the window's kept DC where there is one and a different DC otherwise. ReleaseDC
  // refuses BeginPaint's common DC with 0, so it is still there for EndPaint.
  HDC paint = BeginPaint(first_, &ps);
  EXPECT_EQ(paint == dc, c.sameForTheWindow);
  EXPECT_EQ(ReleaseDC(first_, paint), c.sameForTheWindow ? 1 : 0);  // EndPaint's to let go
  EndPaint(first_, &ps);

  // DCX_CACHE asks for a common DC even when the window or class keeps its own, so the handle
  // differs from dc in every case and the text colour set earlier does not show.
  HDC cached = GetDCEx(first_, nullptr, DCX_CACHE);
  EXPECT_NE(cached, dc);
  EXPECT_EQ(GetTextColor(cached), RGB(0, 0, 0));
  EXPECT_EQ(ReleaseDC(first_, cached), 1);
}

// Leaves two DCs unreleased when the window is destroyed: the one the class style decides on, and
// a cached one. The cached one dies in every case; the other survives only when it belongs to the
// class.
TEST_P(KeptDC, ADestroyedWindowsDCsGoAndGetDCOnItFails) {
  const ClassCase& c = GetParam();
  HDC dc = GetDC(first_);
  HDC unreleased = GetDCEx(first_, nullptr, DCX_CACHE);
  ASSERT_TRUE(DestroyWindow(first_));
  EXPECT_EQ(GetDC(first_), nullptr);
  EXPECT_EQ(GetTextColor(unreleased), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(first_, unreleased), 0);
  // A class DC stays with its class, drawing for no window until another takes it.
  const bool classDC = c.sharedWithSibling;
  EXPECT_EQ(GetTextColor(dc) != CLR_INVALID, classDC);
  EXPECT_EQ(WindowFromDC(dc), nullptr);
  // A surviving class DC still answers attribute queries but has no window to draw in, so SetPixel
  // fails for it just as it does for a dead handle.
  EXPECT_EQ(SetPixel(dc, 1, 1, RGB(255, 0, 0)), CLR_INVALID);
  if (classDC) {
    EXPECT_EQ(GetDC(second_), dc);
    // UnregisterClassA succeeds only when no window of the class is left. With first_ gone
    // already, destroying second_ clears the way, and unregistering then ends the class DC.
    ASSERT_TRUE(DestroyWindow(second_));
    EXPECT_TRUE(UnregisterClassA(kTestClass, nullptr));
    EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, KeptDC,
                         ::testing::Values(ClassCase{"Common", 0, false, false},
                                           ClassCase{"OwnDC", CS_OWNDC, true, false},
                                           ClassCase{"ClassDC", CS_CLASSDC, true, true}),
                         CaseName<ClassCase>);

// Two top-level windows, the second with two overlapping children. In other_'s client area child_
// covers (0, 0)-(10, 10) and lowerChild_ covers (5, 5)-(25, 25), so they share (5, 5)-(10, 10).
class WindowDCCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(RegisterTestClass(), 0);
    window_ = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    other_ = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    child_ = CreateTestWindow(WS_CHILD | WS_VISIBLE, other_, {0, 0, 10, 10});
    lowerChild_ = CreateTestWindow(WS_CHILD | WS_VISIBLE, other_, {5, 5, 25, 25});
    ASSERT_TRUE(window_ && other_ && child_ && lowerChild_);
    // Puts lowerChild_ beneath child_, which the sibling clipping cases depend on. The zero
    // position and size are ignored because of the two SWP_NO flags.
    SetWindowPos(lowerChild_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  HWND window_ = nullptr;
  HWND other_ = nullptr;
  HWND child_ = nullptr;
  HWND lowerChild_ = nullptr;
};

TEST_F(WindowDCCalls, ACommonDCIsReleasedWhicheverWindowIsNamed) {
  // Tries another window, no window and the right one: the DC handle alone decides whether a
  // common DC is released.
  for (HWND named : {other_, HWND{}, window_}) {
    HDC dc = GetDC(window_);
    EXPECT_EQ(ReleaseDC(named, dc), 1);
    EXPECT_EQ(ReleaseDC(window_, dc), 0) << "released twice";
  }
}

TEST_F(WindowDCCalls, DeleteDCLetsAWindowDCGo) {
  // All three DCs are taken before the first pass of the loop, so deleting one must leave the
  // others usable.
  for (HDC dc : {GetDC(window_), GetWindowDC(window_), GetDC(nullptr)}) {
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(window_, dc), 0);
  }
  EXPECT_TRUE(DestroyWindow(window_));  // nothing left behind to free twice
}

TEST_F(WindowDCCalls, WindowFromDCNamesTheWindowOfAWindowDCOnly) {
  HDC client = GetDC(window_);
  HDC frame = GetWindowDC(window_);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(nullptr);
  EXPECT_EQ(WindowFromDC(client), window_);
  EXPECT_EQ(WindowFromDC(frame), window_);
  EXPECT_EQ(WindowFromDC(screen), nullptr);
  EXPECT_EQ(WindowFromDC(memory), nullptr);
  EXPECT_EQ(WindowFromDC(nullptr), nullptr);
  ReleaseDC(window_, client);
  ReleaseDC(window_, frame);
  ReleaseDC(nullptr, screen);
  DeleteDC(memory);
}

enum class Target { Plain, WithChildren, LowerChild };
// None and Null both end up as a null region. They differ only in the flags of their cases: Null
// goes with DCX_INTERSECTRGN or DCX_EXCLUDERGN, where a null region has a meaning.
enum class ClipRegion { None, Null, WholeWindow, Square };  // Square: client (0, 0)-(10, 10)

struct ExCase {
  const char* name;
  Target target;
  DWORD flags;
  ClipRegion region;
  POINT probe;        // a point in the DC's coordinates
  bool drawsAtProbe;  // a pixel set there lands
};

// Where a point of the client area lies in the window's own coordinates.
POINT InWindow(HWND hwnd, POINT client) {
  POINT screen = client;
  ClientToScreen(hwnd, &screen);
  RECT window;
  GetWindowRect(hwnd, &window);
  return {screen.x - window.left, screen.y - window.top};
}

// A Square region belongs to the caller until GetDCEx takes it over; the other kinds create
// nothing that would need deleting.
HRGN MakeClipRegion(ClipRegion kind, HWND hwnd) {
  switch (kind) {
    case ClipRegion::WholeWindow:
      return reinterpret_cast<HRGN>(std::uintptr_t{1});
    case ClipRegion::Square: {
      POINT corner{0, 0};
      ClientToScreen(hwnd, &corner);  // GetDCEx's regions are in screen coordinates
      return CreateRectRgn(corner.x, corner.y, corner.x + 10, corner.y + 10);
    }
    default:
      return nullptr;
  }
}

// WindowDCCalls already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class GetDCExFlags : public WindowDCCalls, public ::testing::WithParamInterface<ExCase> {};

TEST_P(GetDCExFlags, FlagsChooseTheAreaAndTheClip) {
  const ExCase& c = GetParam();
  const HWND target = c.target == Target::Plain          ? window_
                      : c.target == Target::WithChildren ? other_
                                                         : lowerChild_;
  HRGN region = MakeClipRegion(c.region, target);
  HDC dc = GetDCEx(target, region, c.flags);
  ASSERT_NE(dc, nullptr);
  // SetPixel returns CLR_INVALID for a point outside the DC's clip, so its result alone shows
  // whether the probe is drawable.
  EXPECT_EQ(SetPixel(dc, c.probe.x, c.probe.y, RGB(255, 0, 0)) != CLR_INVALID, c.drawsAtProbe);
  if (c.drawsAtProbe) {
    const POINT at = (c.flags & DCX_WINDOW) ? c.probe : InWindow(target, c.probe);
    // Reads the pixel back through a separate DC for the whole window. This also catches a DC that
    // draws, but from the wrong origin.
    HDC frame = GetWindowDC(target);
    EXPECT_EQ(GetPixel(frame, at.x, at.y), RGB(255, 0, 0));
    ReleaseDC(target, frame);
  }
  if (c.region == ClipRegion::Square) {
    // The system owns a region its flags name once the call succeeds.
    const bool owned = (c.flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) != 0;
    EXPECT_EQ(GetObjectType(region), owned ? 0u : DWORD(OBJ_REGION));
    if (!owned) DeleteObject(region);
  }
  EXPECT_EQ(ReleaseDC(target, dc), 1);
}

constexpr DWORD kIntersect = DCX_INTERSECTRGN, kExclude = DCX_EXCLUDERGN;

// Sibling probes are in lowerChild_'s coordinates: (1, 1) is (6, 6) in the parent, under child_,
// while (8, 8) is (13, 13), clear of it. A null region counts as empty, so intersecting with it
// leaves nothing to draw on and excluding it takes nothing away.
INSTANTIATE_TEST_SUITE_P(
    Table, GetDCExFlags,
    ::testing::Values(
        ExCase{"ClientArea", Target::Plain, 0, ClipRegion::None, {0, 0}, true},
        ExCase{"WindowArea", Target::Plain, DCX_WINDOW, ClipRegion::None, {1, 1}, true},
        ExCase{"OverAChild", Target::WithChildren, 0, ClipRegion::None, {2, 2}, true},
        ExCase{"ClipChildren",
               Target::WithChildren,
               DCX_CLIPCHILDREN,
               ClipRegion::None,
               {2, 2},
               false},
        ExCase{"UnderASibling", Target::LowerChild, 0, ClipRegion::None, {1, 1}, true},
        ExCase{
            "ClipSiblings", Target::LowerChild, DCX_CLIPSIBLINGS, ClipRegion::None, {1, 1}, false},
        ExCase{"ClipSiblingsBesideThem",
               Target::LowerChild,
               DCX_CLIPSIBLINGS,
               ClipRegion::None,
               {8, 8},
               true},
        ExCase{"IntersectingNull", Target::Plain, kIntersect, ClipRegion::Null, {5, 5}, false},
        ExCase{"ExcludingNull", Target::Plain, kExclude, ClipRegion::Null, {5, 5}, true},
        ExCase{"IntersectingTheWhole",
               Target::Plain,
               kIntersect | DCX_WINDOW,
               ClipRegion::WholeWindow,
               {1, 1},
               true},
        ExCase{
            "ExcludingTheWhole", Target::Plain, kExclude, ClipRegion::WholeWindow, {5, 5}, false},
        ExCase{"IntersectingInside", Target::Plain, kIntersect, ClipRegion::Square, {5, 5}, true},
        ExCase{
            "IntersectingOutside", Target::Plain, kIntersect, ClipRegion::Square, {15, 5}, false},
        ExCase{"ExcludingInside", Target::Plain, kExclude, ClipRegion::Square, {5, 5}, false},
        ExCase{"ExcludingOutside", Target::Plain, kExclude, ClipRegion::Square, {15, 5}, true},
        ExCase{"RegionWithoutItsFlag", Target::Plain, 0, ClipRegion::Square, {5, 5}, true}),
    CaseName<ExCase>);

TEST_F(WindowDCCalls, GetDCExFailsForAnInvalidWindowOrRegion) {
  EXPECT_EQ(GetDCEx(reinterpret_cast<HWND>(std::uintptr_t(0x00300007)), nullptr, 0), nullptr);
  // Clears the error first, so that ERROR_INVALID_HANDLE can only come from the GetDCEx call that
  // follows.
  SetLastError(0);
  EXPECT_EQ(GetDCEx(window_, reinterpret_cast<HRGN>(std::uintptr_t(0x00300009)), DCX_INTERSECTRGN),
            nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  HDC screen = GetDCEx(nullptr, nullptr, DCX_CACHE);
  EXPECT_NE(screen, nullptr);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

// An own DC's GetDCEx clip lasts until it is released; GetDC takes it back whole.
TEST(KeptDCClip, ReleasingAnOwnDCLiftsGetDCExsClip) {
  ASSERT_NE(RegisterTestClass({.style = CS_OWNDC}), 0);
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Intersecting with a null region leaves an empty clip, so no pixel of this DC can be drawn
  // until the clip is lifted.
  HDC clipped = GetDCEx(hwnd, nullptr, DCX_INTERSECTRGN);
  EXPECT_EQ(SetPixel(clipped, 5, 5, RGB(255, 0, 0)), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(hwnd, clipped), 1);
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(dc, clipped);
  EXPECT_EQ(SetPixel(dc, 5, 5, RGB(255, 0, 0)), RGB(255, 0, 0));
  ReleaseDC(hwnd, dc);
}

}  // namespace
}  // namespace quenkar::test_support
