// SetWindowPos, MoveWindow and BringWindowToTop: messages with and without change, the final
// WINDOWPOS, z-order, and the rectangles read back.
#include <functional>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using PositionTest = WindowTest;

// One SetWindowPos call on a fresh visible window, and the names of the messages it must cause, in
// order.
struct MoveCase {
  const char* name;
  DWORD style;
  RECT target;  // x, y, width, height
  UINT flags;
  std::vector<std::string> expected;
};

TEST_F(PositionTest, MessagesOnlyForWhatChanged) {
  // CreateTestWindow's default rectangle is {10, 20, 310, 220}, so a target of 10, 20, 300, 200
  // asks for what is already there. WM_WINDOWPOSCHANGING is sent even then, because the handler
  // may still alter the request, while WM_WINDOWPOSCHANGED needs a real change. A new size or a
  // changed frame adds WM_NCCALCSIZE, and the overlapped style adds WM_GETMINMAXINFO before it.
  const MoveCase cases[] = {
      {"nothing",
       WS_POPUP,
       {10, 20, 300, 200},
       SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING"}},
      {"move",
       WS_POPUP,
       {15, 25, 300, 200},
       SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_MOVE"}},
      {"size",
       WS_POPUP,
       {10, 20, 310, 190},
       SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_SIZE"}},
      {"size of overlapped",
       WS_OVERLAPPEDWINDOW,
       {10, 20, 310, 190},
       SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
        "WM_SIZE"}},
      {"move and size",
       WS_POPUP,
       {0, 0, 10, 10},
       SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"}},
      {"frame changed",
       WS_POPUP,
       {0, 0, 0, 0},
       0x237,
       {"WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED"}},
      {"show flag on visible window",
       WS_POPUP,
       {0, 0, 0, 0},
       0x43 | SWP_NOZORDER | SWP_NOACTIVATE,
       {"WM_WINDOWPOSCHANGING"}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreateTestWindow(c.style | WS_VISIBLE);
    // Recording begins after creation, so the messages of CreateTestWindow do not mix with those
    // of the call.
    testing::StartJournal();
    EXPECT_TRUE(SetWindowPos(hwnd, nullptr, c.target.left, c.target.top, c.target.right,
                             c.target.bottom, c.flags));
    // WM_NCPAINT is left out of the comparison, so the lists say nothing about frame painting.
    EXPECT_THAT(NamesFor(hwnd, {WM_NCPAINT}), ElementsAreArray(c.expected));
    // Stopped before DestroyWindow, whose messages are no part of the case.
    testing::StopJournal();
    DestroyWindow(hwnd);
  }
}

TEST_F(PositionTest, DemonstrationFormResizesAndMovesWhileHidden) {
  const HWND form = CreateWindowExA(0x00010000, kTestClass, "", 0x06CF0000, 0, 0, 300, 250, nullptr,
                                    nullptr, nullptr, nullptr);
  testing::StartJournal();
  // Position and height stay as created and the width goes from 300 to 370, so WM_SIZE comes
  // without WM_MOVE. Being hidden does not hold the messages back.
  MoveWindow(form, 0, 0, 370, 250, TRUE);
  EXPECT_THAT(NamesFor(form), ElementsAre("WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO",
                                          "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED", "WM_SIZE"));
  const auto size = FirstOf(form, WM_SIZE);
  EXPECT_EQ(size->wParam, static_cast<WPARAM>(SIZE_RESTORED));
  // The frame takes 4 on each side, 370 - 8 = 362. In height it takes 4 above and below and 19 for
  // the caption, 250 - 27 = 223.
  EXPECT_EQ(LOWORD(size->lParam), 362);
  EXPECT_EQ(HIWORD(size->lParam), 223);
  EXPECT_EQ(FirstOf(form, WM_WINDOWPOSCHANGING)->lParam != 0, true);

  testing::StartJournal();
  // The size is the same this time, so neither WM_GETMINMAXINFO nor WM_NCCALCSIZE is expected.
  MoveWindow(form, 455, 0, 370, 250, TRUE);
  EXPECT_THAT(NamesFor(form),
              ElementsAre("WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_MOVE"));
  const auto move = FirstOf(form, WM_MOVE);
  // WM_MOVE carries the client area's origin, not the window's: 455 + 4 = 459 across, and 0 + 4 +
  // 19 = 23 down.
  EXPECT_EQ(LOWORD(move->lParam), 459);
  EXPECT_EQ(HIWORD(move->lParam), 23);
}

TEST_F(PositionTest, ChangedCarriesTheFinalStateWhateverTheFlags) {
  const HWND hwnd =
      CreateTestWindow(WS_POPUP | WS_CAPTION | WS_VISIBLE, nullptr, {40, 50, 240, 150});
  std::vector<WINDOWPOS> changed;
  Handle([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The structure is copied, since the pointer in lParam is good only while the message is being
    // handled.
    if (message == WM_WINDOWPOSCHANGED) changed.push_back(*reinterpret_cast<WINDOWPOS*>(lParam));
    return std::nullopt;
  });
  // The whole style is replaced, so WS_VISIBLE goes along with WS_CAPTION; this is why the window
  // counts as hidden below. The client area is not laid out again until the next SetWindowPos.
  SetWindowLongA(hwnd, GWL_STYLE, WS_POPUP);  // the caption goes away silently
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, 0x237);
  ASSERT_EQ(changed.size(), 1u);
  // The call passed zeros for place and size, yet the message names the real ones: 40, 50 and 240
  // - 40 = 200 by 150 - 50 = 100.
  EXPECT_EQ(changed[0].x, 40);
  EXPECT_EQ(changed[0].y, 50);
  EXPECT_EQ(changed[0].cx, 200);
  EXPECT_EQ(changed[0].cy, 100);
  EXPECT_EQ(changed[0].flags, 0x237u);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.bottom, 100);  // the caption's height came back to the client area

  // Emptied so that changed[0] below belongs to the second call.
  changed.clear();
  testing::StartJournal();
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, 0x277);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  // Showing through SetWindowPos makes the window visible without the WM_SHOWWINDOW that
  // ShowWindow sends, and here without activating it.
  EXPECT_EQ(FirstOf(hwnd, WM_SHOWWINDOW), std::nullopt);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(changed[0].flags & SWP_SHOWWINDOW);
  EXPECT_EQ(FirstOf(hwnd, WM_ACTIVATE), std::nullopt);
}

// An action and three masks over WINDOWPOS::flags: bits that must be set in WM_WINDOWPOSCHANGING,
// bits that must be set in WM_WINDOWPOSCHANGED, and bits that must be clear there. A mask of 0
// makes its check hold for any flags.
struct FlagCase {
  const char* name;
  std::function<void(HWND)> act;
  UINT changingHas, changedHas, changedLacks;
};

TEST_F(PositionTest, WindowPosFlagsSayWhatHappened) {
  // Both bits together say that the client area neither moved nor changed size. The layer adds
  // them itself; no case passes them in. A move keeps the client size and so reports
  // SWP_NOCLIENTSIZE, a resize from the right keeps the client origin and reports
  // SWP_NOCLIENTMOVE.
  constexpr UINT kNoClient = SWP_NOCLIENTMOVE | SWP_NOCLIENTSIZE;
  const FlagCase cases[] = {
      {"move", [](HWND h) { SetWindowPos(h, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, 0,
       SWP_NOCLIENTSIZE, SWP_NOCLIENTMOVE},
      {"size from the right",
       [](HWND h) { SetWindowPos(h, nullptr, 0, 0, 100, 60, SWP_NOMOVE | SWP_NOZORDER); }, 0,
       SWP_NOCLIENTMOVE, SWP_NOCLIENTSIZE},
      {"frame unchanged",
       [](HWND h) {
         // SWP_FRAMECHANGED forces the frame to be worked out again, but the style is unchanged,
         // so the client area comes out the same and both bits are reported.
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
       },
       0, kNoClient, 0},
      {"show a visible window",
       [](HWND h) {
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
       },
       SWP_SHOWWINDOW, SWP_SHOWWINDOW | kNoClient, 0},
      {"minimise", [](HWND h) { ShowWindow(h, SW_MINIMIZE); }, SWP_STATECHANGED, SWP_STATECHANGED,
       SWP_NOCLIENTSIZE},
      {"maximise", [](HWND h) { ShowWindow(h, SW_MAXIMIZE); }, SWP_STATECHANGED, SWP_STATECHANGED,
       SWP_NOCLIENTSIZE},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    std::vector<UINT> changing, changed;
    Handle([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message == WM_WINDOWPOSCHANGING)
        changing.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->flags);
      if (message == WM_WINDOWPOSCHANGED)
        changed.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->flags);
      return std::nullopt;
    });
    c.act(hwnd);
    // The handler captures two vectors local to this pass of the loop by reference, so it is taken
    // off before they go and before DestroyWindow sends more messages.
    Handle(nullptr);
    // front() on an empty vector is undefined, so a case without messages must end the test here.
    ASSERT_FALSE(changing.empty());
    ASSERT_FALSE(changed.empty());
    // Masking and comparing with the mask itself demands that the wanted bits are all set while
    // ignoring the others. Just the first message of each kind is judged.
    EXPECT_EQ(changing.front() & c.changingHas, c.changingHas);
    EXPECT_EQ(changed.front() & c.changedHas, c.changedHas);
    EXPECT_EQ(changed.front() & c.changedLacks, 0u);
    DestroyWindow(hwnd);
  }
}

TEST_F(PositionTest, NonClientSizeSeesTheWholeWindowPos) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {10, 20, 110, 70});
  std::optional<WINDOWPOS> seen;
  Handle([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    // lParam points to NCCALCSIZE_PARAMS only when wParam is nonzero; otherwise it is a plain RECT
    // without lppos.
    if (message == WM_NCCALCSIZE && wParam)
      seen = *reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->lppos;
    return std::nullopt;
  });
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->hwnd, hwnd);
  // The zeros in the call are covered by SWP_NOMOVE and SWP_NOSIZE, so the handler must see the
  // current place, 10, 20, and the size 110 - 10 = 100 by 70 - 20 = 50.
  EXPECT_EQ(seen->x, 10);
  EXPECT_EQ(seen->y, 20);
  EXPECT_EQ(seen->cx, 100);
  EXPECT_EQ(seen->cy, 50);
}

TEST_F(PositionTest, SettersWritingBackTheFinalRectangleConverge) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  int nested = 0;
  Handle([&](HWND h, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The limit of 50 ends the recursion if the layer keeps reporting changes, so a regression
    // shows as a wrong count instead of a stack overflow.
    if (message != WM_WINDOWPOSCHANGED || nested > 50) return std::nullopt;
    ++nested;
    const WINDOWPOS pos = *reinterpret_cast<WINDOWPOS*>(lParam);
    // The window already has this rectangle when the message arrives, so these four calls change
    // nothing and cause no further WM_WINDOWPOSCHANGED. That is what keeps nested at 1.
    for (int i = 0; i < 4; ++i) MoveWindow(h, pos.x, pos.y, pos.cx, pos.cy, TRUE);
    return std::nullopt;
  });
  MoveWindow(hwnd, 1, 2, 400, 300, TRUE);
  EXPECT_EQ(nested, 1);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.right, 401);
}

TEST_F(PositionTest, ChangingMayAdjustTheRequest) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  Handle([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // lParam points to the live request, so writing to it changes the outcome: the width asked for
    // is 500 and the result is 77, while the height of 60 goes through.
    if (message == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lParam)->cx = 77;
    return std::nullopt;
  });
  SetWindowPos(hwnd, nullptr, 0, 0, 500, 60, SWP_NOZORDER);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right - r.left, 77);
  EXPECT_EQ(r.bottom - r.top, 60);
}

TEST_F(PositionTest, NegativeSizesBecomeZeroAndTrackingSizeApplies) {
  const HWND popup = CreateTestWindow(WS_POPUP);
  // A popup has no least size here, so -10 by -20 ends as an empty rectangle and not one with its
  // edges crossed.
  MoveWindow(popup, 0, 0, -10, -20, TRUE);
  RECT r;
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  const HWND sizable = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  // The sizable frame brings in the minimum tracking size, which raises 10 by 10 to 112 by 27.
  MoveWindow(sizable, 0, 0, 10, 10, TRUE);
  GetWindowRect(sizable, &r);
  EXPECT_EQ(r.right - r.left, 112);
  EXPECT_EQ(r.bottom - r.top, 27);
}

TEST_F(PositionTest, ZOrderOfSiblings) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND a = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent);
  const HWND b = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent);
  const HWND c = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent);
  // Walks the children from the topmost down, so the first handle in the list is the one in front.
  auto order = [&] {
    std::vector<HWND> out;
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
    return out;
  };
  testing::StartJournal();
  // The children start in the order a, b, c, and a goes directly behind c. Without SWP_NOACTIVATE
  // a child is sent WM_CHILDACTIVATE; it is not made the active window.
  SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  EXPECT_THAT(order(), ElementsAre(b, c, a));
  EXPECT_THAT(NamesFor(a),
              ElementsAre("WM_WINDOWPOSCHANGING", "WM_CHILDACTIVATE", "WM_WINDOWPOSCHANGED"));
  EXPECT_EQ(FirstOf(a, WM_WINDOWPOSCHANGED)->lParam != 0, true);

  testing::StartJournal();
  // Two requests that alter nothing: a placed after itself, then after c, where it already stands.
  // SWP_SHOWWINDOW has no effect on a visible window either, so each call gives just
  // WM_WINDOWPOSCHANGING.
  SetWindowPos(a, a, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  EXPECT_THAT(NamesFor(a), ElementsAre("WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGING"));

  BringWindowToTop(c);
  EXPECT_THAT(order(), ElementsAre(c, b, a));
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  EXPECT_THAT(order(), ElementsAre(b, a, c));

  // A window that is no sibling is no place: the call succeeds and the order stays.
  const HWND stranger = CreateTestWindow(WS_POPUP);
  EXPECT_TRUE(SetWindowPos(a, stranger, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE));
  EXPECT_THAT(order(), ElementsAre(b, a, c));
}

TEST_F(PositionTest, TopmostBandTakesOwnedWindowsAlong) {
  const HWND owner = CreateTestWindow(WS_POPUP | WS_VISIBLE);
  const HWND owned = CreateTestWindow(WS_POPUP | WS_VISIBLE, owner);
  const HWND other = CreateTestWindow(WS_POPUP | WS_VISIBLE);
  // This lists the desktop's children, so the exact matches below hold only if the three windows
  // made here are the sole top-level ones.
  auto order = [] {
    std::vector<HWND> out;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      out.push_back(h);
    return out;
  };
  auto topmost = [](HWND h) { return (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  // SWP_NOZORDER is absent on purpose: with it the insert-after handle would be ignored and the
  // band could not change.
  constexpr UINT kStill = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

  ASSERT_TRUE(SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, kStill));
  EXPECT_TRUE(topmost(owner));
  EXPECT_TRUE(topmost(owned));
  EXPECT_FALSE(topmost(other));
  // The owned window enters the band together with its owner and stays in front of it.
  EXPECT_THAT(order(), ElementsAre(owned, owner, other));

  // The band is left at the bottom, and the owned window leaves it too (staying above).
  ASSERT_TRUE(SetWindowPos(owner, HWND_BOTTOM, 0, 0, 0, 0, kStill));
  EXPECT_FALSE(topmost(owner));
  EXPECT_FALSE(topmost(owned));
  EXPECT_THAT(order(), ElementsAre(owned, other, owner));

  // An owned window leaving the band takes its owner out with it.
  SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, kStill);
  ASSERT_TRUE(SetWindowPos(owned, HWND_NOTOPMOST, 0, 0, 0, 0, kStill));
  EXPECT_FALSE(topmost(owner));
  EXPECT_FALSE(topmost(owned));
}

TEST_F(PositionTest, MaximisedChildStartsAboveItsSiblings) {
  const HWND parent = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 200, 200});
  const HWND first = CreateTestWindow(WS_CHILD, parent, {0, 0, 20, 20});
  // Created second but expected at the front: WS_MAXIMIZE puts a new child on top, while the plain
  // children line up at the bottom in the order they were made.
  const HWND maximised = CreateTestWindow(WS_CHILD | WS_MAXIMIZE | WS_VISIBLE, parent);
  const HWND last = CreateTestWindow(WS_CHILD, parent, {0, 0, 20, 20});
  EXPECT_EQ(GetWindow(parent, GW_CHILD), maximised);
  EXPECT_EQ(GetWindow(maximised, GW_HWNDNEXT), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), last);
}

TEST_F(PositionTest, WindowPosNamesTheWindowAbove) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND a = CreateTestWindow(WS_CHILD, parent);
  const HWND b = CreateTestWindow(WS_CHILD, parent);
  std::vector<WINDOWPOS> changed;
  Handle([&](HWND h, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    // The handler may be called for the other windows too, so messages are kept for b alone.
    if (message == WM_WINDOWPOSCHANGED && h == b)
      changed.push_back(*reinterpret_cast<WINDOWPOS*>(lParam));
    return std::nullopt;
  });
  // Both calls have to be real changes or no WM_WINDOWPOSCHANGED would arrive: a, b becomes b, a,
  // and then a, b again.
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  ASSERT_EQ(changed.size(), 2u);
  // The field repeats the place asked for, so HWND_TOP comes back as that constant and not as the
  // handle of a neighbour.
  EXPECT_EQ(changed[0].hwndInsertAfter, HWND_TOP);
  EXPECT_EQ(changed[1].hwndInsertAfter, a);
}

TEST_F(PositionTest, OwnedWindowsStayAboveTheirOwner) {
  const HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND owned = CreateTestWindow(WS_POPUP | WS_VISIBLE, owner);
  const HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
  // Raising the owner takes the owned popup along. The owner lands directly beneath it, above the
  // other window, and it is the owner that becomes active.
  BringWindowToTop(owner);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owned);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(PositionTest, RectanglesAndCoordinateMapping) {
  // The one-pixel border puts the popup's client origin at 101, 201. The child's place counts from
  // there: 101 + 10 = 111 and 201 + 20 = 221.
  const HWND top = CreateTestWindow(WS_POPUP | WS_BORDER, nullptr, {100, 200, 500, 600});
  const HWND child = CreateTestWindow(WS_CHILD | WS_BORDER, top, {10, 20, 110, 70});
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 111);
  EXPECT_EQ(r.top, 221);
  EXPECT_EQ(r.right, 211);
  GetClientRect(child, &r);
  // The child is 100 by 50, and its own border takes one pixel on each side, which leaves 98 by
  // 48.
  EXPECT_EQ(r.right, 98);
  EXPECT_EQ(r.bottom, 48);
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, 112);
  EXPECT_EQ(p.y, 222);
  ScreenToClient(child, &p);
  EXPECT_EQ(p.x, 0);
  POINT points[2] = {{0, 0}, {5, -5}};
  // From the child's client origin at 112, 222 to the parent's at 101, 201 is a shift of 11, 21,
  // so the second point's y goes from -5 to 16.
  const int offset = MapWindowPoints(child, top, points, 2);
  EXPECT_EQ(points[0].x, 11);
  EXPECT_EQ(points[1].y, 16);
  // The shift comes back packed, x in the low word and y in the high one. The cast to short is
  // needed to keep the sign of a negative shift.
  EXPECT_EQ(static_cast<short>(LOWORD(offset)), 11);
  EXPECT_EQ(static_cast<short>(HIWORD(offset)), 21);
  // A null source means screen coordinates, so the 11 left by the mapping above is now read as a
  // screen position.
  MapWindowPoints(nullptr, child, points, 1);
  EXPECT_EQ(points[0].x, 11 - 112);
}

// A style and the client size that must grow to a window of exactly 370 by 250.
struct AdjustCase {
  DWORD style, exStyle;
  BOOL menu;
  SIZE client;
};

TEST_F(PositionTest, AdjustWindowRectExInvertsTheClientLayout) {
  // A menu costs 19 in height, 223 against 204 in the first two rows. The dialog frame takes 3 on
  // a side, so 250 - 6 - 19 - 19 = 206. The tool window's caption is 15 high, so 250 - 8 - 15 - 19
  // = 208.
  const AdjustCase cases[] = {
      {0x06CF0000, 0x00010100, FALSE, {362, 223}},
      {0x06CF0000, 0x00010100, TRUE, {362, 204}},
      {WS_POPUP, 0, TRUE, {370, 231}},
      {WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, TRUE, {364, 206}},
      {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, TRUE, {362, 208}},
  };
  for (const AdjustCase& c : cases) {
    SCOPED_TRACE(c.style);
    RECT r{0, 0, c.client.cx, c.client.cy};
    // The call takes the menu flag before the extended style, unlike the order in AdjustCase. The
    // rectangle grows outwards on every side, so the second row ends as {-4, -42, 366, 208}; that
    // is why differences are compared below and not edges.
    ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle));
    EXPECT_EQ(r.right - r.left, 370);
    EXPECT_EQ(r.bottom - r.top, 250);
  }
}

TEST_F(PositionTest, TracedMoveShowsItsArguments) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  testing::StartJournal();
  MoveWindow(hwnd, 1, 2, 3, 4, TRUE);
  ASSERT_FALSE(TracedCalls().empty());
  // rfind with position 0 can match only at the start, so this is a prefix test. The handle's
  // digits vary from run to run and are left unchecked; TRUE is printed as 1.
  EXPECT_EQ(TracedCalls()[0].rfind("MoveWindow(0x", 0), 0u);
  EXPECT_NE(TracedCalls()[0].find(", 1, 2, 3, 4, 1)"), std::string::npos);
  EXPECT_EQ(TracedCalls().size(), 1u);  // the SetWindowPos inside is the layer's own
}

}  // namespace
}  // namespace quenkar::test_support
