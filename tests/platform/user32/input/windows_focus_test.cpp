// Focus, activation, capture and the enabled state, with their messages.
#include <algorithm>
#include <functional>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using FocusTest = WindowTest;

// The first form is created visible and so starts out active; the second stays hidden until
// SetActiveWindow moves the activation to it.
TEST_F(FocusTest, ActivationMovesBetweenTwoForms) {
  const HWND first = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND second = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  // Starting the journal here keeps the messages of window creation out of the trace.
  testing::StartJournal();
  EXPECT_EQ(SetActiveWindow(second), first);
  std::vector<std::string> trace;
  for (const Delivered& m : DeliveredMessages()) {
    // WM_ACTIVATEAPP is let through the filter although the expected list lacks it: a switch
    // between two windows of one application must not send it.
    if (m.message != WM_NCACTIVATE && m.message != WM_ACTIVATE && m.message != WM_SETFOCUS &&
        m.message != WM_KILLFOCUS && m.message != WM_ACTIVATEAPP)
      continue;
    trace.push_back((m.hwnd == first ? "first:" : "second:") + MessageName(m.message));
  }
  // The old window hears of its deactivation before the new one is activated, and the focus moves
  // after both.
  EXPECT_THAT(trace, ElementsAre("first:WM_NCACTIVATE", "first:WM_ACTIVATE", "second:WM_NCACTIVATE",
                                 "second:WM_ACTIVATE", "first:WM_KILLFOCUS", "second:WM_SETFOCUS"));
  EXPECT_EQ(LOWORD(FirstOf(first, WM_ACTIVATE)->wParam), WA_INACTIVE);
  // The lParam of WM_ACTIVATE names the window on the other side of the switch, in both
  // directions.
  EXPECT_EQ(FirstOf(first, WM_ACTIVATE)->lParam, reinterpret_cast<LPARAM>(second));
  EXPECT_EQ(FirstOf(second, WM_ACTIVATE)->lParam, reinterpret_cast<LPARAM>(first));
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(GetFocus(), second);

  testing::StartJournal();
  // Activating the window that is already active returns that window and sends nothing.
  EXPECT_EQ(SetActiveWindow(second), second);
  EXPECT_TRUE(DeliveredMessages().empty());

  testing::StartJournal();
  // With no window left active the application itself goes inactive, so the first form gets
  // WM_ACTIVATEAPP although the second was the active one.
  EXPECT_EQ(SetActiveWindow(nullptr), second);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(FirstOf(first, WM_ACTIVATEAPP));
}

// One way of activating a window, with the messages that window should get in order. The flag says
// whether it is already visible when the action runs.
struct InsideCase {
  const char* name;
  bool visible;
  std::function<void(HWND)> act;
  std::vector<std::string> expected;
};

TEST_F(FocusTest, ActivationAndFirstPaintHappenInsideThePositionChange) {
  // The first case asks for no showing, so neither painting nor WM_WINDOWPOSCHANGED is expected.
  // In the other two the activation messages fall between WM_WINDOWPOSCHANGING and
  // WM_WINDOWPOSCHANGED, and when the window is being shown the first paint comes before them.
  const InsideCase cases[] = {
      {"SetWindowPos without SWP_NOACTIVATE on a hidden window",
       false,
       [](HWND h) { SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); },
       {"WM_WINDOWPOSCHANGING", "WM_NCACTIVATE", "WM_ACTIVATE", "WM_SETFOCUS"}},
      {"SetWindowPos showing",
       false,
       [](HWND h) {
         SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
       },
       {"WM_WINDOWPOSCHANGING", "WM_NCPAINT", "WM_ERASEBKGND", "WM_NCACTIVATE", "WM_ACTIVATE",
        "WM_SETFOCUS", "WM_WINDOWPOSCHANGED"}},
      {"SetActiveWindow",
       true,
       [](HWND h) { SetActiveWindow(h); },
       {"WM_WINDOWPOSCHANGING", "WM_NCACTIVATE", "WM_ACTIVATE", "WM_SETFOCUS",
        "WM_WINDOWPOSCHANGED"}},
  };
  // Messages outside this list are dropped from the trace, so a case fixes the relative order of
  // these seven and says nothing about others.
  const UINT kept[] = {WM_WINDOWPOSCHANGING, WM_NCPAINT,  WM_ERASEBKGND,      WM_NCACTIVATE,
                       WM_ACTIVATE,          WM_SETFOCUS, WM_WINDOWPOSCHANGED};
  for (const InsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND first = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND second = CreateTestWindow(WS_OVERLAPPEDWINDOW | (c.visible ? WS_VISIBLE : 0));
    // This puts the activation on the first window whether or not the second was created visible,
    // so that the action under test really has to move it.
    SetActiveWindow(first);
    testing::StartJournal();
    c.act(second);
    std::vector<std::string> trace;
    for (const Delivered& m : DeliveredMessages()) {
      if (m.hwnd == second &&
          std::find(std::begin(kept), std::end(kept), m.message) != std::end(kept))
        trace.push_back(MessageName(m.message));
    }
    EXPECT_THAT(trace, ElementsAreArray(c.expected));
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
    // The journal stops before the windows go, which keeps their destruction out of it, and the
    // next case starts with a new pair.
    testing::StopJournal();
    DestroyWindow(second);
    DestroyWindow(first);
  }
}

TEST_F(FocusTest, MaximisedPopupAsksForItsLimitsFirst) {
  testing::StartJournal();
  // A window created maximised takes its size from the limits, so WM_GETMINMAXINFO has to arrive
  // even before WM_NCCREATE.
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_MAXIMIZE, nullptr, {0, 0, 50, 50});
  ASSERT_NE(hwnd, nullptr);
  EXPECT_THAT(NamesFor(hwnd), ElementsAre("WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE",
                                          "WM_CREATE", "WM_SIZE", "WM_MOVE"));
}

TEST_F(FocusTest, RefusedDeactivationKeepsTheActiveWindow) {
  const HWND first = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND second = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  // Answering FALSE to WM_NCACTIVATE with a zero wParam refuses the deactivation. The empty
  // optional leaves other messages to their usual handling.
  Handle([&](HWND h, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (h == first && message == WM_NCACTIVATE && !wParam) return FALSE;
    return std::nullopt;
  });
  // The result of the call is not looked at; what counts is that the first window is still the
  // active one.
  SetActiveWindow(second);
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(FocusTest, SetFocusRules) {
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND edit = CreateTestWindow(WS_CHILD | WS_VISIBLE, form, {0, 0, 10, 10});
  const HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  const HWND otherChild = CreateTestWindow(WS_CHILD | WS_VISIBLE, other, {0, 0, 10, 10});
  // The later steps rely on this start: the visible form took the focus when created, and the
  // hidden second form did not take it away.
  ASSERT_EQ(GetFocus(), form);
  testing::StartJournal();
  EXPECT_EQ(SetFocus(edit), form);
  // WM_KILLFOCUS carries the window that gains the focus, WM_SETFOCUS the one that lost it.
  EXPECT_EQ(FirstOf(form, WM_KILLFOCUS)->wParam, reinterpret_cast<WPARAM>(edit));
  EXPECT_EQ(FirstOf(edit, WM_SETFOCUS)->wParam, reinterpret_cast<WPARAM>(form));

  testing::StartJournal();
  // Focusing the window that already has the focus is answered with that same window and no
  // messages.
  EXPECT_EQ(SetFocus(edit), edit);
  EXPECT_TRUE(DeliveredMessages().empty());

  // A window of an inactive form activates the form first.
  EXPECT_EQ(SetFocus(otherChild), edit);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetFocus(), otherChild);

  // The focus sits on a child of the form being disabled, and it is taken away all the same.
  EnableWindow(other, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SetFocus(otherChild), nullptr);  // a disabled ancestor
  EXPECT_EQ(GetFocus(), nullptr);
  // A value that names no window is refused with a null result.
  EXPECT_EQ(SetFocus(reinterpret_cast<HWND>(0x12345)), nullptr);

  // The focus goes back to the enabled form's child, so that the next step has something to take
  // away.
  SetFocus(edit);
  testing::StartJournal();
  EXPECT_EQ(SetFocus(nullptr), edit);
  // No window gains the focus here, so WM_KILLFOCUS has no WM_SETFOCUS to follow it.
  EXPECT_THAT(NamesFor(nullptr), ElementsAre("WM_KILLFOCUS"));
  EXPECT_EQ(GetFocus(), nullptr);
}

// The default handling of WM_ACTIVATE sets the focus to the activated window itself. A handler
// that focuses a child and then passes the message on therefore loses that choice: the child gets
// the focus, then WM_KILLFOCUS as the form takes it.
TEST_F(FocusTest, ActivateDefaultGivesTheFocusToTheForm) {
  const HWND first = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND control = CreateTestWindow(WS_CHILD | WS_VISIBLE, form, {0, 0, 10, 10});
  // The dispatcher focuses its active control, then passes WM_ACTIVATE on.
  Handle([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == form && message == WM_ACTIVATE) SetFocus(control);
    return std::nullopt;
  });
  SetActiveWindow(first);
  // The handler also runs when the form is deactivated by the line above, so the journal starts
  // after it; the WM_KILLFOCUS found below then belongs to the activation.
  testing::StartJournal();
  SetActiveWindow(form);
  EXPECT_EQ(GetFocus(), form);
  EXPECT_TRUE(FirstOf(control, WM_KILLFOCUS));
}

TEST_F(FocusTest, CaptureChanges) {
  const HWND a = CreateTestWindow(WS_POPUP);
  const HWND b = CreateTestWindow(WS_POPUP);
  testing::StartJournal();
  // SetCapture returns the previous holder, which is null when nothing had the capture.
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  EXPECT_EQ(SetCapture(b), a);
  // The loser learns the new holder from lParam, or gets zero when the capture is simply released.
  EXPECT_EQ(FirstOf(a, WM_CAPTURECHANGED)->lParam, reinterpret_cast<LPARAM>(b));
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(FirstOf(b, WM_CAPTURECHANGED)->lParam, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // Releasing with nothing captured still succeeds.
  EXPECT_TRUE(ReleaseCapture());
  SetCapture(a);
  // The default handling of WM_CANCELMODE gives up the capture.
  SendMessageA(a, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FocusTest, EnableWindowMessagesOnlyOnChange) {
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  testing::StartJournal();
  // The result tells whether the window was disabled before the call, not whether the call worked,
  // so FALSE is right for an enabled window.
  EXPECT_FALSE(EnableWindow(form, TRUE));
  EXPECT_TRUE(DeliveredMessages().empty());
  EXPECT_FALSE(EnableWindow(form, FALSE));
  // The window drops its modes and the focus before it is told of the new state by WM_ENABLE.
  EXPECT_THAT(NamesFor(form), ElementsAre("WM_CANCELMODE", "WM_KILLFOCUS", "WM_ENABLE"));
  EXPECT_FALSE(IsWindowEnabled(form));
  EXPECT_EQ(GetActiveWindow(), form);  // disabling does not deactivate
  testing::StartJournal();
  EXPECT_TRUE(EnableWindow(form, FALSE));
  EXPECT_TRUE(DeliveredMessages().empty());
  EXPECT_TRUE(EnableWindow(form, TRUE));
  // The journal has run since before the repeated disable, so a single WM_ENABLE also shows that
  // the repeat sent nothing.
  EXPECT_THAT(NamesFor(form), ElementsAre("WM_ENABLE"));
  EXPECT_EQ(FirstOf(form, WM_ENABLE)->wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(FocusTest, IsWindowVisibleLooksAtAncestorsNotOwners) {
  const HWND owner = CreateTestWindow(WS_POPUP);
  // For a popup the second argument is an owner, not a parent. The hidden owner therefore does not
  // count against its visibility.
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE, owner);
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent);
  EXPECT_TRUE(IsWindowVisible(parent));
  EXPECT_TRUE(IsWindowVisible(child));
  ShowWindow(parent, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(child));
  // Hiding the parent leaves the child's own WS_VISIBLE bit set; IsWindowVisible differs from that
  // bit because it walks up the parents.
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
}

}  // namespace
}  // namespace quenkar::test_support
