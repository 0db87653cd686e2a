// The tip appears after the pointer rests on a tool, and goes on leave, click or time-out.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace {

using quenkar::testing::MouseButton;

// Empties the message queue and returns without blocking, so the windows handle whatever input and
// timers are already due.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Pending messages are handled before the clock moves, so a queued pointer move counts from the
// old time. The second pump delivers what came due during the interval.
void Wait(DWORD milliseconds) {
  Pump();
  quenkar::testing::AdvanceClock(milliseconds);
  Pump();
}

// Sets up a form, a button on it and a tip whose single tool is the button. Tests move the pointer
// between inButton and outside and use Wait to let the delays run.
class TooltipShow : public ::testing::Test {
 protected:
  void SetUp() override {
    quenkar::test_support::RegisterTestClass({.name = "TipForm", .procedure = DefWindowProcA});
    form = CreateWindowExA(0, "TipForm", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                           nullptr, nullptr, nullptr, nullptr);
    button = CreateWindowExA(0, "TipForm", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 30, form,
                             reinterpret_cast<HMENU>(1), nullptr, nullptr);
    tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", TTS_ALWAYSTIP, 0, 0, 0, 0, button, nullptr,
                          nullptr, nullptr);
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    // TTF_IDISHWND makes uId a window handle, so the whole button is the tool and no rectangle is
    // needed. TTF_SUBCLASS makes the control watch the button's mouse messages itself, so the
    // tests never relay any.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = form;
    info.uId = reinterpret_cast<UINT_PTR>(button);
    // A single & marks a prefix, && stands for a literal ampersand, and the tab starts the
    // shortcut, so the tip should show "Save & close".
    info.lpszText = const_cast<char*>("&Save && close\tCtrl+S");
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    Pump();
    POINT corner{0, 0};
    // The mouse points are in screen coordinates. The button is 80 by 30, so an offset of 20, 10
    // falls inside it and 150, 100 beyond it.
    ClientToScreen(button, &corner);
    inButton = {corner.x + 20, corner.y + 10};
    outside = {corner.x + 150, corner.y + 100};
  }

  HWND form = nullptr, button = nullptr, tip = nullptr;
  POINT inButton{}, outside{};
};

TEST_F(TooltipShow, AppearsBelowThePointerAfterTheHoverDelay) {
  quenkar::testing::MoveMouse(inButton);
  Wait(400);
  EXPECT_FALSE(IsWindowVisible(tip));
  // 400 and 100 together reach the default initial delay of 500 ms, so the two checks bracket the
  // moment of showing.
  Wait(100);
  ASSERT_TRUE(IsWindowVisible(tip));
  RECT rect{};
  GetWindowRect(tip, &rect);
  EXPECT_EQ(rect.left, inButton.x);
  // The tip opens 20 pixels below the pointer, with its left edge at the pointer's x.
  EXPECT_EQ(rect.top, inButton.y + 20);
  EXPECT_GT(rect.right - rect.left, 20);
  EXPECT_EQ(GetActiveWindow(), form);  // showing never activates it
  EXPECT_NE(GetFocus(), tip);
  // Painted in the info colours: fill inside, frame on the edge.
  EXPECT_EQ(quenkar::testing::ScreenPixel(rect.right - 2, rect.top + 2) & 0xFFFFFF,
            GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(quenkar::testing::ScreenPixel(rect.left, rect.top) & 0xFFFFFF,
            GetSysColor(COLOR_INFOTEXT));
}

TEST_F(TooltipShow, HidesWhenThePointerLeavesAndOnAPress) {
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  quenkar::testing::MoveMouse(outside);
  Wait(150);
  EXPECT_FALSE(IsWindowVisible(tip));

  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  quenkar::testing::PressMouse(MouseButton::Left, inButton);
  Pump();
  EXPECT_FALSE(IsWindowVisible(tip));
  quenkar::testing::ReleaseMouse(MouseButton::Left, inButton);
  // The pointer has not moved off the button, and this wait is twice the hover delay, so a
  // restarted hover would show the tip again.
  Wait(1000);
  EXPECT_FALSE(IsWindowVisible(tip));  // not again until the pointer has left
}

TEST_F(TooltipShow, PopsAfterTheAutoPopDelayAndNeverWhenInactive) {
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  // The default auto-pop delay is 5000 ms, after which the tip goes although the pointer still
  // rests on the tool.
  Wait(5000);
  EXPECT_FALSE(IsWindowVisible(tip));

  // Leaving and entering again begins a new hover, so the next check depends on TTM_ACTIVATE and
  // not on the tip that just timed out.
  quenkar::testing::MoveMouse(outside);
  Wait(200);
  SendMessageA(tip, TTM_ACTIVATE, FALSE, 0);
  quenkar::testing::MoveMouse(inButton);
  Wait(1000);
  EXPECT_FALSE(IsWindowVisible(tip));
  SendMessageA(tip, TTM_ACTIVATE, static_cast<WPARAM>(-1), 0);  // any nonzero value activates
  quenkar::testing::MoveMouse(outside);
  Wait(200);
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  EXPECT_TRUE(IsWindowVisible(tip));
}

TEST_F(TooltipShow, TheToolWindowStillGetsEveryMouseMessage) {
  // The watch only looks: the button's own procedure sees the same messages as without a tip.
  quenkar::testing::StartJournal();
  quenkar::testing::MoveMouse(inButton);
  quenkar::testing::ClickMouse(MouseButton::Left, inButton);
  Pump();
  quenkar::testing::StopJournal();
  int moves = 0, downs = 0, ups = 0;
  for (const auto& entry : quenkar::testing::JournalEntries()) {
    // The journal also holds other kinds of entry and messages for other windows; only messages to
    // the button count here.
    if (entry.kind != quenkar::layer::JournalEntry::Kind::Message || entry.hwnd != button) continue;
    moves += entry.message == WM_MOUSEMOVE;
    downs += entry.message == WM_LBUTTONDOWN;
    ups += entry.message == WM_LBUTTONUP;
  }
  // The number of moves is left open, but a single click must give exactly one press and one
  // release, so a swallowed or repeated message fails the test.
  EXPECT_GE(moves, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  // Despite TTF_SUBCLASS, the button must still report its original window procedure.
  EXPECT_EQ(GetWindowLongPtrA(button, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(DefWindowProcA));
}

TEST_F(TooltipShow, ShownTextDropsPrefixesAndEndsAtATab) {
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  RECT shown{};
  GetWindowRect(tip, &shown);
  // The same text without its prefixes and shortcut measures the same.
  HDC dc = GetDC(tip);
  // A DC from GetDC starts with the system font, so the tip's font must be selected or the
  // measured width would not match.
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc, "Save & close", 12, &size);
  ReleaseDC(tip, dc);
  // "Save & close" has 12 characters, and the tip is 6 pixels wider than that text. A visible
  // prefix or shortcut would make it wider still.
  EXPECT_EQ(shown.right - shown.left, size.cx + 6);
}

TEST_F(TooltipShow, HidingTheToolWindowHidesTheTip) {
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(IsWindowVisible(tip));
  // The pointer stays where it is, so the tip has to react to its tool becoming hidden and not to
  // a mouse move.
  ShowWindow(button, SW_HIDE);
  Wait(100);
  EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(TooltipShow, DestroyingTheToolWindowEndsTheWatchSafely) {
  quenkar::testing::MoveMouse(inButton);
  Wait(500);
  ASSERT_TRUE(DestroyWindow(button));
  // No messages are pumped after DestroyWindow, so the tip must already be hidden when that call
  // returns.
  EXPECT_FALSE(IsWindowVisible(tip));
  // Longer than both the 500 ms hover delay and the 5000 ms auto-pop delay, so a timer left over
  // from the dead button would fire here.
  Wait(6000);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);  // the tool stays until deleted
  ASSERT_TRUE(DestroyWindow(form));
  // The tip was created with the button as parent, yet it lives until the form goes, because its
  // owner is the top-level window.
  EXPECT_FALSE(IsWindow(tip));
}

}  // namespace
