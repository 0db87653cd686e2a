// Null, stale and forged handles and null pointers across the queue, input and dialog calls:
// each fails the Windows way and changes nothing.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

struct BadCall {
  const char* name;
  // The test passes the same bad handle as the first two arguments, so a lambda that uses the
  // first meets all three kinds in turn. The third argument is a valid window.
  std::function<LONG_PTR(HWND stale, HWND forged, HWND live)> call;
  // BOOL, int and LRESULT results are all widened to LONG_PTR so that one table can hold them.
  LONG_PTR expected;
  DWORD error;  // 0: GetLastError is not looked at
};

class BadInputTest : public QueueTest, public ::testing::WithParamInterface<BadCall> {};

// Gives a live window one posted message and one timer, makes the call once per bad handle, then
// empties the queue. Anything a call took, added or delivered out of place shows up in that final
// sequence.
TEST_P(BadInputTest, FailsAndChangesNothing) {
  const BadCall& c = GetParam();
  HWND live = ReadyWindow();
  // Destroyed at once, so the value was a real window handle but is no longer one.
  HWND stale = TopLevel();
  DestroyWindow(stale);
  const HWND forged = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7FFF1234));
  HWND menuHandle = reinterpret_cast<HWND>(CreateMenu());  // a live handle of another kind
  // Not due until the clock advances by 1000 below, so during the calls only the posted message is
  // waiting.
  SetTimer(live, 1, 1000, nullptr);
  PostMessageA(live, WM_APP, 0, 0);
  SetLastError(0);

  for (HWND bad : {stale, forged, menuHandle}) {
    EXPECT_EQ(c.call(bad, bad, live), c.expected) << c.name;
    if (c.error) {
      EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
  }

  // The live window's queue is as it was: its posted message, then its timer.
  MSG msg{};
  // No window filter, so a stray message for any window or for the thread would be noticed too.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_EQ(msg.hwnd, live);
  // Exactly one timer period, enough for a single WM_TIMER.
  testing::AdvanceClock(1000);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  // A refused MessageBoxA must fail before a box is logged.
  EXPECT_TRUE(testing::MessageBoxLog().empty());
}

// Leaves lParam, time and cursor point at zero; a case that needs an lParam sets it afterwards.
MSG For(HWND hwnd, UINT message, WPARAM wParam = 0) {
  return {hwnd, message, wParam, 0, 0, {}, 0};
}

const DWORD kBadWindow = ERROR_INVALID_WINDOW_HANDLE;

// Where a case passes the live window, some other argument is the bad one: a null pointer, an
// unknown timer, or a message for a bad window. A case that ignores its handles simply repeats the
// same call three times.
INSTANTIATE_TEST_SUITE_P(
    Calls, BadInputTest,
    ::testing::Values(
        BadCall{"PostMessage",
                [](HWND h, HWND, HWND) { return LONG_PTR{PostMessageA(h, WM_APP, 0, 0)}; }, FALSE,
                kBadWindow},
        BadCall{"GetMessage",
                [](HWND h, HWND, HWND) {
                  MSG m;
                  // GetMessageA already uses 0 to report WM_QUIT, so failure needs the separate
                  // value -1.
                  return LONG_PTR{GetMessageA(&m, h, 0, 0)};
                },
                -1, kBadWindow},
        BadCall{"PeekMessage",
                [](HWND h, HWND, HWND) {
                  MSG m;
                  // FALSE is also the answer for an empty queue; only the error code tells the two
                  // apart.
                  return LONG_PTR{PeekMessageA(&m, h, 0, 0, PM_REMOVE)};
                },
                FALSE, kBadWindow},
        BadCall{"GetMessageNullMsg",
                [](HWND, HWND, HWND live) { return LONG_PTR{GetMessageA(nullptr, live, 0, 0)}; },
                -1, 0},
        BadCall{"PeekMessageNullMsg",
                [](HWND, HWND, HWND) {
                  // A message is waiting at this point, so the call has something to take. It must
                  // still be there for the check at the end of the test.
                  return LONG_PTR{PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE)};
                },
                FALSE, 0},
        BadCall{"Dispatch",
                [](HWND h, HWND, HWND) {
                  const MSG m = For(h, WM_APP);
                  return DispatchMessageA(&m);
                },
                0, kBadWindow},
        BadCall{"DispatchTimerOfBadWindow",
                [](HWND h, HWND, HWND) {
                  MSG m = For(h, WM_TIMER, 1);
                  // For WM_TIMER a nonzero lParam is the address of a timer callback, which
                  // DispatchMessageA calls in place of the window procedure. This number belongs
                  // to no timer, so it must not be called.
                  m.lParam = 0x4321;
                  return DispatchMessageA(&m);
                },
                0, 0},
        BadCall{"DispatchNull", [](HWND, HWND, HWND) { return DispatchMessageA(nullptr); }, 0, 0},
        BadCall{"TranslateNull",
                [](HWND, HWND, HWND) { return LONG_PTR{TranslateMessage(nullptr)}; }, FALSE, 0},
        BadCall{"TranslateForBadWindow",
                [](HWND h, HWND, HWND) {
                  // The character is posted but never retrieved: its window does not exist.
                  const MSG m = For(h, WM_KEYDOWN, 'A');
                  // The TRUE says only that this was a key message, not that a character reached a
                  // window.
                  return LONG_PTR{TranslateMessage(&m)};
                },
                TRUE, 0},
        BadCall{
            "SetTimer",
            [](HWND h, HWND, HWND) { return static_cast<LONG_PTR>(SetTimer(h, 1, 10, nullptr)); },
            0, kBadWindow},
        BadCall{"KillTimer", [](HWND h, HWND, HWND) { return LONG_PTR{KillTimer(h, 1)}; }, FALSE,
                kBadWindow},
        BadCall{"KillUnknownTimer",
                [](HWND, HWND, HWND live) { return LONG_PTR{KillTimer(live, 99)}; }, FALSE, 0},
        BadCall{"KillUnknownThreadTimer",
                [](HWND, HWND, HWND) { return LONG_PTR{KillTimer(nullptr, 1)}; }, FALSE, 0},
        BadCall{"IsDialogMessageBadDialog",
                [](HWND h, HWND, HWND live) {
                  // FALSE tells the caller's loop that the message wasn't consumed, so it still
                  // has to translate and dispatch it. The next case swaps the roles: a live dialog
                  // and a message for a bad window.
                  MSG m = For(live, WM_KEYDOWN, VK_RETURN);
                  return LONG_PTR{IsDialogMessageA(h, &m)};
                },
                FALSE, 0},
        BadCall{"IsDialogMessageBadMessageWindow",
                [](HWND h, HWND, HWND live) {
                  MSG m = For(h, WM_KEYDOWN, VK_RETURN);
                  return LONG_PTR{IsDialogMessageA(live, &m)};
                },
                FALSE, 0},
        BadCall{"IsDialogMessageNullMsg",
                [](HWND, HWND, HWND live) { return LONG_PTR{IsDialogMessageA(live, nullptr)}; },
                FALSE, 0},
        BadCall{"MessageBox",
                [](HWND h, HWND, HWND) { return LONG_PTR{MessageBoxA(h, "t", "c", MB_OK)}; }, 0,
                kBadWindow},
        BadCall{"GetCursorPosNull",
                [](HWND, HWND, HWND) { return LONG_PTR{GetCursorPos(nullptr)}; }, FALSE,
                ERROR_NOACCESS},
        BadCall{"GetKeyStateOutOfRange",
                [](HWND, HWND, HWND) {
                  // Virtual key codes run from 0 to 255, so -1 and 256 lie just outside on either
                  // side. Joining the results with OR makes one nonzero answer enough to fail.
                  return LONG_PTR{GetKeyState(-1) | GetKeyState(256) | GetAsyncKeyState(100000)};
                },
                0, 0},
        BadCall{"SendToButtonWithoutWindow",
                [](HWND h, HWND, HWND) { return SendMessageA(h, BM_CLICK, 0, 0); }, 0, kBadWindow}),
    CaseName());

}  // namespace
}  // namespace quenkar::test_support

namespace quenkar::test_support {
namespace {

using PostPointersTest = QueueTest;

// Messages whose parameters point at the sender's memory are never posted; the same numbers
// above WM_USER are the program's own and post as usual.
TEST_F(PostPointersTest, SystemMessagesCarryingPointersAreSendOnly) {
  HWND hwnd = ReadyWindow();
  const UINT refused[] = {WM_CREATE,           WM_NCCREATE,      WM_SETTEXT,
                          WM_GETTEXT,          WM_GETMINMAXINFO, WM_WINDOWPOSCHANGING,
                          WM_WINDOWPOSCHANGED, WM_NCCALCSIZE,    WM_STYLECHANGING,
                          WM_STYLECHANGED,     WM_DRAWITEM,      WM_MEASUREITEM,
                          WM_DELETEITEM,       WM_COMPAREITEM,   WM_COPYDATA};
  for (UINT message : refused) {
    // Reset for each message, so every refusal has to set the code itself.
    SetLastError(0);
    // Both parameters are 0, so the refusal rests on the message number alone and not on finding a
    // pointer.
    EXPECT_FALSE(PostMessageA(hwnd, message, 0, 0)) << message;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MESSAGE_SYNC_ONLY)) << message;
  }
  // This is 0x400 + 0x0C = 0x40C: the low part matches WM_SETTEXT, but the whole number is in the
  // program's own range.
  EXPECT_TRUE(PostMessageA(hwnd, WM_USER + WM_SETTEXT, 0, 0));
  // Being a system message isn't enough to be refused; WM_CLOSE carries no pointers and can be
  // posted.
  EXPECT_TRUE(PostMessageA(hwnd, WM_CLOSE, 0, 0));
  MSG msg{};
  // The range holds one number only, so the waiting WM_CLOSE can't satisfy this.
  EXPECT_TRUE(PeekMessageA(&msg, hwnd, WM_USER + WM_SETTEXT, WM_USER + WM_SETTEXT, PM_REMOVE));
}

}  // namespace
}  // namespace quenkar::test_support
