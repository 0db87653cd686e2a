// Mouse routing: hit test, activation by click, WM_SETCURSOR, client and non-client messages,
// capture, double clicks, the wheel.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using MouseTest = QueueTest;
using testing::MouseButton;

// The simulated mouse works in screen coordinates, while tests think in client ones. The result
// goes stale if the window moves.
POINT ClientPoint(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

// Aims halfway between the window's top edge and the top of its client area, and at the middle of
// the width, away from the buttons at the ends. With a window from x 100 to 400 and y 100, and a
// client area starting at y 130, the point is (250, 115).
POINT CaptionPoint(HWND hwnd) {
  RECT window{};
  GetWindowRect(hwnd, &window);
  POINT client = ClientPoint(hwnd, 0, 0);
  return {(window.left + window.right) / 2, (window.top + client.y) / 2};
}

// Retrieves and dispatches everything; returns the retrieved messages of the mouse ranges.
std::vector<MSG> RetrieveMouse() {
  std::vector<MSG> result;
  MSG msg;
  // No filter, so that the other messages are dispatched as well and do not pile up for the next
  // call.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The two ranges cover client and non-client moves, buttons and the wheel. WM_MOUSELEAVE and
    // WM_NCMOUSELEAVE lie outside both, which is why the leave test has a loop of its own.
    if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
        (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK))
      result.push_back(msg);
    // A paint message keeps coming back as long as part of the window is invalid, so without this
    // the loop might not end.
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    DispatchMessageA(&msg);
  }
  return result;
}

std::vector<UINT> Kinds(const std::vector<MSG>& messages) {
  std::vector<UINT> kinds;
  for (const MSG& m : messages) kinds.push_back(m.message);
  return kinds;
}

TEST_F(MouseTest, ClientClickOnAnInactiveWindowActivatesItFirst) {
  HWND back = ReadyWindow({100, 100, 400, 300});
  HWND front = ReadyWindow({600, 100, 900, 300});
  ASSERT_EQ(GetActiveWindow(), front);
  // Puts the cursor in place and drains the queue before the journal starts, so the lists below
  // hold the press alone.
  testing::MoveMouse(ClientPoint(back, 10, 20));
  RetrieveMouse();
  testing::StartJournal();
  testing::PressMouse(MouseButton::Left, ClientPoint(back, 10, 20));  // no move: already there
  MSG msg{};
  // Hit test, activation and WM_SETCURSOR all happen inside this call. The window is therefore
  // active before the press is dispatched, and the test never dispatches it.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(msg.hwnd, back);
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(msg.lParam, MAKELPARAM(10, 20));
  EXPECT_EQ(GetActiveWindow(), back);

  // WM_ACTIVATE appears twice because one window loses activation and the other gains it.
  EXPECT_EQ(
      ReceivedOf({WM_NCHITTEST, WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETCURSOR}),
      (std::vector<UINT>{WM_NCHITTEST, WM_MOUSEACTIVATE, WM_ACTIVATE, WM_ACTIVATE, WM_SETCURSOR}));
  const auto activate = FirstReceived(WM_MOUSEACTIVATE);
  EXPECT_EQ(activate->wParam, reinterpret_cast<WPARAM>(back));
  EXPECT_EQ(activate->lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  // Looks at the window that gains activation; the other WM_ACTIVATE belongs to the window losing
  // it and carries a different state.
  for (const Delivered& d : Received()) {
    if (d.message == WM_ACTIVATE && d.hwnd == back) {
      EXPECT_EQ(LOWORD(d.wParam), WA_CLICKACTIVE);
    }
  }
  const auto cursor = FirstReceived(WM_SETCURSOR);
  EXPECT_EQ(cursor->lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
}

TEST_F(MouseTest, ActivationAnswersThatEatTheClick) {
  struct Case {
    LRESULT answer;
    bool activates;
    bool delivered;
  };
  // The answers combine two independent choices, whether to activate and whether to pass the click
  // on, and all four combinations are covered.
  for (const Case c : {Case{MA_ACTIVATE, true, true}, Case{MA_ACTIVATEANDEAT, true, false},
                       Case{MA_NOACTIVATE, false, true}, Case{MA_NOACTIVATEANDEAT, false, false}}) {
    // The framework runs SetUp once per test, not once per loop pass, so the reset is followed by
    // a SetUp call by hand. Otherwise windows and activation from the previous answer would carry
    // over.
    testing::ResetLayer();
    SetUp();
    HWND back = ReadyWindow({100, 100, 400, 300});
    HWND front = ReadyWindow({600, 100, 900, 300});
    CurrentHandler() = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_MOUSEACTIVATE) return c.answer;
      return std::nullopt;
    };
    testing::PressMouse(MouseButton::Left, ClientPoint(back, 5, 5));
    // Must come before the check of the active window, since the question is put, and its answer
    // acted on, when the press is retrieved.
    const auto kinds = Kinds(RetrieveMouse());
    EXPECT_EQ(GetActiveWindow(), c.activates ? back : front) << c.answer;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), WM_LBUTTONDOWN), c.delivered ? 1 : 0)
        << c.answer;
  }
}

TEST_F(MouseTest, CaptionClickIsNonClientWithScreenCoordinates) {
  HWND hwnd = ReadyWindow();
  const POINT caption = CaptionPoint(hwnd);
  testing::StartJournal();
  testing::PressMouse(MouseButton::Right, caption);
  MSG msg{};
  // A press at a new place is preceded by a move, so the move is taken first and the press by the
  // second call.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_NCMOUSEMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_NCRBUTTONDOWN));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(msg.lParam, MAKELPARAM(caption.x, caption.y));
  const auto cursor = FirstReceived(WM_SETCURSOR);
  ASSERT_TRUE(cursor);
  // The first WM_SETCURSOR belongs to the move. Its high word is WM_MOUSEMOVE even over the
  // caption, although the queued message is WM_NCMOUSEMOVE.
  EXPECT_EQ(cursor->lParam, MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
}

TEST_F(MouseTest, CaptureTakesEverythingAsClientInput) {
  HWND hwnd = ReadyWindow();
  HWND other = ReadyWindow({600, 100, 900, 300});
  SetCapture(hwnd);
  const POINT origin = ClientPoint(hwnd, 0, 0);
  testing::StartJournal();
  // Above and to the left of the client area, so the coordinates turn negative.
  testing::ReleaseMouse(MouseButton::Left, {origin.x - 30, origin.y - 5});
  testing::PressMouse(MouseButton::Left, ClientPoint(other, 10, 10));
  const auto messages = RetrieveMouse();
  ASSERT_EQ(messages.size(), 4u);  // move, up, move, down: all to the capture window
  for (const MSG& m : messages) EXPECT_EQ(m.hwnd, hwnd);
  EXPECT_EQ(messages[1].message, static_cast<UINT>(WM_LBUTTONUP));
  // The macro keeps the sign; LOWORD would give 65506 for -30.
  EXPECT_EQ(GET_X_LPARAM(messages[1].lParam), -30);
  EXPECT_EQ(GET_Y_LPARAM(messages[1].lParam), -5);
  // Capture settles the target in advance, so no window is asked what lies under the cursor, and a
  // click over another window activates nothing.
  EXPECT_TRUE(ReceivedOf({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE}).empty());
}

TEST_F(MouseTest, ChildrenGetTheirClicksUnlessDisabled) {
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {10, 10, 60, 40}, WS_VISIBLE, 1);
  HWND disabled = Child(parent, {100, 10, 150, 40}, WS_VISIBLE | WS_DISABLED, 2);
  HWND hidden = Child(parent, {200, 10, 250, 40}, 0, 3);
  // lParam is relative to the window that gets the message. The child starts at (10, 10), so
  // parent point (15, 20) becomes (5, 10). Points over the disabled and the hidden child go to the
  // parent and keep the parent's coordinates.
  struct Case {
    POINT client;
    HWND target;
    LPARAM lParam;
  };
  for (const Case c :
       {Case{{15, 20}, child, MAKELPARAM(5, 10)}, Case{{110, 20}, parent, MAKELPARAM(110, 20)},
        Case{{210, 20}, parent, MAKELPARAM(210, 20)}}) {
    testing::PressMouse(MouseButton::Left, ClientPoint(parent, c.client.x, c.client.y));
    testing::ReleaseMouse(MouseButton::Left, ClientPoint(parent, c.client.x, c.client.y));
    const auto messages = RetrieveMouse();
    // The points differ from case to case, so a move comes first and the press is at index 1.
    ASSERT_EQ(Kinds(messages), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(messages[1].hwnd, c.target);
    EXPECT_EQ(messages[1].lParam, c.lParam);
  }
  (void)disabled;
  (void)hidden;
}

TEST_F(MouseTest, TransparentHitTestPassesTheClickBelow) {
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {10, 10, 60, 40});
  CurrentHandler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The point (20, 20) lies inside the child, so without this answer the child would get the
    // click.
    if (message == WM_NCHITTEST && hwnd == child) return HTTRANSPARENT;
    return std::nullopt;
  };
  testing::PressMouse(MouseButton::Left, ClientPoint(parent, 20, 20));
  const auto messages = RetrieveMouse();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].hwnd, parent);
}

TEST_F(MouseTest, ADisabledWindowRefusesClicks) {
  HWND hwnd = ReadyWindow();
  EnableWindow(hwnd, FALSE);
  testing::StartJournal();
  testing::PressMouse(MouseButton::Left, ClientPoint(hwnd, 10, 10));
  EXPECT_TRUE(RetrieveMouse().empty());
  const auto cursor = FirstReceived(WM_SETCURSOR);
  ASSERT_TRUE(cursor);
  // The window hears of the refused press through WM_SETCURSOR, with HTERROR in place of a real
  // hit code, though no mouse message is queued for it.
  EXPECT_EQ(cursor->lParam, MAKELPARAM(HTERROR, WM_LBUTTONDOWN));
}

// The delay is in milliseconds and runs from the end of the first click to the second; dx shifts
// the second click sideways in pixels. The class name decides whether the window asks for double
// clicks.
struct DoubleClickCase {
  const char* name;
  const char* className;
  DWORD delay;
  int dx;
  bool nonClient;
  UINT secondPress;
};

class DoubleClickTest : public QueueTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressKind) {
  const DoubleClickCase& c = GetParam();
  HWND hwnd = ReadyWindow({100, 100, 400, 300}, c.className);
  const POINT first = c.nonClient ? CaptionPoint(hwnd) : ClientPoint(hwnd, 50, 50);
  const POINT second{first.x + c.dx, first.y};
  testing::ClickMouse(MouseButton::Left, first);
  // Retrieved separately so that the second round holds just the second click's messages.
  RetrieveMouse();
  // Advances the test's clock instead of sleeping, which lets the cases hit the time limit to the
  // millisecond.
  testing::AdvanceClock(c.delay);
  testing::ClickMouse(MouseButton::Left, second);
  std::vector<UINT> presses;
  // Drops moves and releases, leaving the press whatever its kind, so a wrong kind shows up in the
  // comparison and not as a missing message.
  for (const MSG& m : RetrieveMouse())
    if (m.message != WM_MOUSEMOVE && m.message != WM_NCMOUSEMOVE && m.message != WM_LBUTTONUP &&
        m.message != WM_NCLBUTTONUP)
      presses.push_back(m.message);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], c.secondPress);
}

// The time limit is inclusive: 500 still makes a double click and 501 does not. One pixel of drift
// is accepted and three are too many. The last case shows that the class style matters for client
// clicks only, since the caption reports a double click without it.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClickTest,
    ::testing::Values(
        DoubleClickCase{"WithClassStyle", "QueueTestDbl", 100, 1, false, WM_LBUTTONDBLCLK},
        DoubleClickCase{"WithoutClassStyle", "QueueTest", 100, 1, false, WM_LBUTTONDOWN},
        DoubleClickCase{"TooLate", "QueueTestDbl", 501, 0, false, WM_LBUTTONDOWN},
        DoubleClickCase{"JustInTime", "QueueTestDbl", 500, 0, false, WM_LBUTTONDBLCLK},
        DoubleClickCase{"TooFar", "QueueTestDbl", 100, 3, false, WM_LBUTTONDOWN},
        DoubleClickCase{"NonClientWithoutClassStyle", "QueueTest", 100, 0, true,
                        WM_NCLBUTTONDBLCLK}),
    CaseName());

TEST_F(MouseTest, AThirdPressStartsAgain) {
  HWND hwnd = ReadyWindow({100, 100, 400, 300}, "QueueTestDbl");
  const POINT p = ClientPoint(hwnd, 50, 50);
  // The clock is not advanced, so the third press is close enough to the second in time and place.
  // It is a plain press because the double click has used up the pair before it.
  for (int i = 0; i < 3; ++i) testing::ClickMouse(MouseButton::Left, p);
  std::vector<UINT> presses;
  for (const MSG& m : RetrieveMouse())
    if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) presses.push_back(m.message);
  EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(MouseTest, WheelGoesToTheFocusWindow) {
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {10, 10, 60, 40});
  SetFocus(child);
  testing::PressKey(VK_CONTROL);
  testing::TurnWheel(-WHEEL_DELTA, {5, 5});  // not over any window
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  // The wheel delta is the signed high word of wParam; the low word holds the keys and buttons
  // that are down.
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(msg.wParam), -WHEEL_DELTA);
  EXPECT_EQ(LOWORD(msg.wParam), MK_CONTROL);
  // Unlike button messages, the wheel carries screen coordinates, so the point is not converted
  // for the child.
  EXPECT_EQ(msg.lParam, MAKELPARAM(5, 5));
}

// TrackMouseEvent's leave watch: one leave message when the cursor leaves the watched area.
TEST_F(MouseTest, LeaveWatchTellsOnceWhenTheCursorLeaves) {
  HWND hwnd = ReadyWindow();
  const POINT inside = ClientPoint(hwnd, 50, 50);
  const POINT caption = CaptionPoint(hwnd);
  struct Case {
    const char* name;
    POINT from;
    DWORD flags;
    std::vector<POINT> path;
    std::vector<UINT> heard;  // leave messages retrieved
  };
  const Case cases[] = {
      {"client left for the caption", inside, TME_LEAVE, {caption}, {WM_MOUSELEAVE}},
      {"client left off the window", inside, TME_LEAVE, {{5, 5}}, {WM_MOUSELEAVE}},
      {"moves inside", inside, TME_LEAVE, {ClientPoint(hwnd, 60, 60)}, {}},
      {"non-client left for the client",
       caption,
       TME_LEAVE | TME_NONCLIENT,
       {inside},
       {WM_NCMOUSELEAVE}},
      {"asked while outside", caption, TME_LEAVE, {}, {WM_MOUSELEAVE}},
      {"cancelled", inside, TME_LEAVE | TME_CANCEL, {caption}, {}},
  };
  for (const Case& c : cases) {
    // Draining before the new watch is set keeps this move out of the result. It also finishes off
    // the watch that the "moves inside" case leaves armed: the next case starts on the caption,
    // and the leave message that this causes is thrown away here.
    testing::MoveMouse(c.from);
    RetrieveMouse();
    TRACKMOUSEEVENT watch{sizeof watch, TME_LEAVE, hwnd, HOVER_DEFAULT};
    // Cancelling needs something to cancel, so an ordinary leave watch is set first.
    if (c.flags & TME_CANCEL) {
      ASSERT_TRUE(TrackMouseEvent(&watch)) << c.name;
    }
    // The same structure is reused with the flags of the case, which either set the watch or
    // cancel the one just made.
    watch.dwFlags = c.flags;
    ASSERT_TRUE(TrackMouseEvent(&watch)) << c.name;
    for (const POINT& p : c.path) testing::MoveMouse(p);
    std::vector<UINT> heard;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_MOUSELEAVE || msg.message == WM_NCMOUSELEAVE)
        heard.push_back(msg.message);
      DispatchMessageA(&msg);
    }
    EXPECT_EQ(heard, c.heard) << c.name;
  }
  // A query fills the structure with the current watch; a null window after the cancelled case
  // means that none is left.
  TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.hwndTrack, nullptr);
  TRACKMOUSEEVENT hover{sizeof hover, TME_HOVER, hwnd, HOVER_DEFAULT};
  EXPECT_FALSE(TrackMouseEvent(&hover));  // not offered
}

// Without a focus window the wheel goes to the active window; with neither it is discarded.
TEST_F(MouseTest, WheelWithoutAFocusWindow) {
  HWND hwnd = ReadyWindow();
  SetFocus(nullptr);
  testing::TurnWheel(WHEEL_DELTA, {5, 5});
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, hwnd);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(msg.wParam), WHEEL_DELTA);
  // With the only window gone there is neither focus nor active window, so the second turn has no
  // target.
  DestroyWindow(hwnd);
  testing::TurnWheel(WHEEL_DELTA, {5, 5});
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_REMOVE));
}

// Disabling a window that holds the capture cancels its mode, which releases the capture.
TEST_F(MouseTest, DisablingTheCaptureWindowReleasesTheCapture) {
  HWND hwnd = ReadyWindow();
  SetCapture(hwnd);
  EnableWindow(hwnd, FALSE);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseTest, MovesInARowMergeIntoTheLast) {
  HWND hwnd = ReadyWindow();
  // All five moves go in before anything is retrieved, which is what lets them merge; retrieving
  // between them would give a message for each. The one left carries the last position, x 50.
  for (int x = 10; x <= 50; x += 10) testing::MoveMouse(ClientPoint(hwnd, x, 5));
  const auto messages = RetrieveMouse();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].lParam, MAKELPARAM(50, 5));
  POINT cursor{};
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, ClientPoint(hwnd, 50, 5).x);
}

TEST_F(MouseTest, NothingUnderThePointDiscardsTheEvent) {
  ReadyWindow();
  testing::ClickMouse(MouseButton::Left, {1000, 900});
  EXPECT_TRUE(RetrieveMouse().empty());
}

TEST_F(MouseTest, XButtonsCarryTheirNumber) {
  HWND hwnd = ReadyWindow();
  testing::PressMouse(MouseButton::X2, ClientPoint(hwnd, 3, 4));
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_XBUTTONDOWN, WM_XBUTTONDOWN, PM_REMOVE));
  // The two words use different codings: the high one names the button that changed, the low one
  // has a flag for each button held.
  EXPECT_EQ(HIWORD(msg.wParam), XBUTTON2);
  EXPECT_EQ(LOWORD(msg.wParam), MK_XBUTTON2);
}

TEST_F(MouseTest, AWindowRegionLetsClicksOutsideItReachTheWindowBelow) {
  // Both windows cover the same rectangle, so the region alone decides which of them a point
  // belongs to.
  HWND back = ReadyWindow({100, 100, 400, 300});
  HWND front = ReadyWindow({100, 100, 400, 300});
  // The front window keeps only its left half; the region is in window coordinates.
  ASSERT_TRUE(SetWindowRgn(front, CreateRectRgn(0, 0, 150, 200), TRUE));
  // SetWindowRgn hands the region over to the window, so the test does not delete it.
  Drain();
  // Window coordinates are 100 less than screen ones here. Point (120, 250) becomes (20, 150),
  // inside the region of 150 by 200; (350, 250) becomes (250, 150), past its right edge.
  for (const auto& [x, expected] : {std::pair{120, front}, std::pair{350, back}}) {
    // Moves there first and drains, so the first message retrieved below is the press and not a
    // move.
    testing::MoveMouse({x, 250});
    RetrieveMouse();
    testing::PressMouse(MouseButton::Left, {x, 250});
    testing::ReleaseMouse(MouseButton::Left, {x, 250});
    const std::vector<MSG> messages = RetrieveMouse();
    ASSERT_FALSE(messages.empty()) << x;
    EXPECT_EQ(messages.front().hwnd, expected) << x;
  }
}

}  // namespace
}  // namespace quenkar::test_support
