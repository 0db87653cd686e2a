// Timers on the virtual clock, TIMERPROC dispatch, and GetMessageA's waiting.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using QueueTimerTest = QueueTest;

// Empties the queue of every WM_TIMER but counts only those for the given window and identifier,
// so messages of other timers are taken away as well. The loop ends because retrieving a timer
// message restarts that timer's period and the virtual clock does not move between the calls.
int TimerMessages(HWND hwnd, UINT_PTR id) {
  int count = 0;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
    if (msg.hwnd == hwnd && msg.wParam == id) ++count;
  return count;
}

// Steps add up: the clock is not set back between them, so each one starts where the last one
// ended.
struct TimerStep {
  DWORD advance;
  int expected;  // WM_TIMER messages retrieved after advancing
};

struct TimerCase {
  const char* name;
  UINT elapse;
  std::vector<TimerStep> steps;
};

class QueueTimerTableTest : public QueueTest, public ::testing::WithParamInterface<TimerCase> {};

// One timer lives through all the steps of a case, so each expected count rests on the advances
// and retrievals before it. In "Periodic" the clock reads 0, 99, 100, 150 and 200, and a message
// comes only at 100 and 200.
TEST_P(QueueTimerTableTest, FiresWhenDueAndAtMostOncePerRetrieval) {
  HWND hwnd = ReadyWindow();
  ASSERT_EQ(SetTimer(hwnd, 9, GetParam().elapse, nullptr), 9u);
  for (const TimerStep& step : GetParam().steps) {
    testing::AdvanceClock(step.advance);
    EXPECT_EQ(TimerMessages(hwnd, 9), step.expected) << "after advancing " << step.advance;
  }
}

// "NoCatchingUp" lets ten periods pass in one advance and still gets a single message; the next
// one is due at 1100, so 1099 yields nothing. Periods of 0 and 3 both fire first at 10, which is
// the minimum.
INSTANTIATE_TEST_SUITE_P(
    Periods, QueueTimerTableTest,
    ::testing::Values(TimerCase{"Periodic", 100, {{0, 0}, {99, 0}, {1, 1}, {50, 0}, {50, 1}}},
                      TimerCase{"NoCatchingUp", 100, {{1000, 1}, {0, 0}, {99, 0}, {1, 1}}},
                      TimerCase{"ZeroIsRaisedToTheMinimum", 0, {{9, 0}, {1, 1}}},
                      TimerCase{"BelowTheMinimum", 3, {{5, 0}, {5, 1}}}),
    CaseName());

// The first timer would have been due at 100. The second call, made at 90, moves that to 140, so
// the empty result at 139 proves the old due time is gone, and at 140 there is exactly one
// message.
TEST_F(QueueTimerTest, SettingTheSameIdReplacesAndRestarts) {
  HWND hwnd = ReadyWindow();
  SetTimer(hwnd, 1, 100, nullptr);
  testing::AdvanceClock(90);
  SetTimer(hwnd, 1, 50, nullptr);
  testing::AdvanceClock(49);
  EXPECT_EQ(TimerMessages(hwnd, 1), 0);
  testing::AdvanceClock(1);
  EXPECT_EQ(TimerMessages(hwnd, 1), 1);
}

TEST_F(QueueTimerTest, KilledTimersNeverDeliver) {
  HWND hwnd = ReadyWindow();
  SetTimer(hwnd, 1, 10, nullptr);
  // The timer is already due when it is killed but its message has not been retrieved, so
  // KillTimer has to drop the pending firing too. The second KillTimer finds nothing and reports
  // FALSE.
  testing::AdvanceClock(20);
  EXPECT_TRUE(KillTimer(hwnd, 1));
  EXPECT_EQ(TimerMessages(hwnd, 1), 0);
  EXPECT_FALSE(KillTimer(hwnd, 1));
}

TEST_F(QueueTimerTest, WindowTimersCarryTheirProcedureAndItIsCalledInstead) {
  // TIMERPROC is a plain function pointer, so the lambda cannot capture; a static is how it
  // reaches the list. It is cleared because a static outlives a repeated run of the test.
  static std::vector<std::tuple<HWND, UINT, UINT_PTR, DWORD>> calls;
  calls.clear();
  const TIMERPROC proc = [](HWND hwnd, UINT message, UINT_PTR id, DWORD time) {
    calls.emplace_back(hwnd, message, id, time);
  };
  HWND hwnd = ReadyWindow();
  SetTimer(hwnd, 4, 25, proc);
  testing::AdvanceClock(30);
  testing::StartJournal();
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(proc));
  EXPECT_EQ(DispatchMessageA(&msg), 0);
  ASSERT_EQ(calls.size(), 1u);
  // The last argument is the clock reading of 30, not the due time of 25.
  EXPECT_EQ(calls[0], std::make_tuple(hwnd, static_cast<UINT>(WM_TIMER), UINT_PTR{4}, 30u));
  EXPECT_TRUE(Received().empty());  // the window procedure was not called
}

TEST_F(QueueTimerTest, ThreadTimersGetTheirOwnIdentifiers) {
  static int fired = 0;
  fired = 0;
  const TIMERPROC proc = [](HWND hwnd, UINT, UINT_PTR, DWORD) {
    EXPECT_EQ(hwnd, nullptr);
    ++fired;
  };
  const UINT_PTR first = SetTimer(nullptr, 0, 10, proc);
  // Without a window the identifier passed in is not used as a name for a new timer, so both calls
  // pass 0 and get distinct nonzero values back. This timer has no procedure, so dispatching its
  // message leaves the counter alone.
  const UINT_PTR second = SetTimer(nullptr, 0, 20, nullptr);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  // Setting it again moves the due time from 10 to 30. That puts it behind the second timer, due
  // at 20, which is why the identifiers are later expected in the order second, first.
  EXPECT_EQ(SetTimer(nullptr, first, 30, proc), first);  // replaces
  testing::AdvanceClock(30);
  MSG msg;
  std::vector<UINT_PTR> ids;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    EXPECT_EQ(msg.hwnd, nullptr);
    ids.push_back(msg.wParam);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(ids, (std::vector<UINT_PTR>{second, first}));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(KillTimer(nullptr, first));
  EXPECT_FALSE(KillTimer(nullptr, first));
}

TEST_F(QueueTimerTest, AForgedTimerProcedureIsNeverCalled) {
  HWND hwnd = ReadyWindow();
  testing::StartJournal();
  // No timer was set with this lParam as its procedure, so dispatch must neither call it nor hand
  // the message to the window procedure.
  MSG msg{hwnd, WM_TIMER, 1, 0x1234, 0, {}, 0};
  EXPECT_EQ(DispatchMessageA(&msg), 0);
  EXPECT_TRUE(Received().empty());
}

TEST_F(QueueTimerTest, GetMessageWaitsForTheNextTimer) {
  HWND hwnd = ReadyWindow();
  const DWORD start = GetTickCount();
  SetTimer(hwnd, 2, 250, nullptr);
  MSG msg{};
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  // Nothing here advances the clock, so GetMessageA itself must have moved the virtual time to the
  // due point, and to exactly 250.
  EXPECT_EQ(GetTickCount() - start, 250u);
}

TEST_F(QueueTimerTest, GetMessageWithNothingThatCouldArriveFails) {
  ReadyWindow();
  MSG msg{};
  // Cleared first so that the error code checked below can only come from GetMessageA. With no
  // message, no timer and a virtual clock, waiting could never end, so the call fails instead of
  // blocking.
  SetLastError(0);
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
}

TEST_F(QueueTimerTest, GetMessageIgnoresTimersItsFilterExcludes) {
  HWND first = ReadyWindow();
  HWND second = ReadyWindow({500, 100, 700, 300});
  SetTimer(first, 1, 10, nullptr);
  testing::AdvanceClock(10);
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, second, 0, 0), -1);  // no spinning on the other window's timer
}

TEST_F(QueueTimerTest, TheIdleHookRunsWhenNothingIsThere) {
  int calls = 0;
  // The first GetMessageA makes call 1, which does nothing, and then returns the timer message.
  // That restarts the period, so the second GetMessageA finds the queue empty again, and call 2
  // posts the quit message that makes it return FALSE.
  testing::SetIdleHook([&] {
    if (++calls == 2) PostQuitMessage(8);
  });
  SetTimer(nullptr, 0, 10, nullptr);
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);  // the hook did nothing; the timer fell due
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.wParam, 8u);
  EXPECT_EQ(calls, 2);

  // PeekMessageA gives the hook one chance as well.
  testing::SetIdleHook([] { PostMessageA(nullptr, WM_APP, 0, 0); });
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
}

TEST_F(QueueTimerTest, RealClockWaitsForRealTime) {
  testing::SetVirtualClock(false);
  const DWORD start = GetTickCount();
  SetTimer(nullptr, 0, 20, nullptr);
  MSG msg{};
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  // Only a lower bound can hold here, because a real wait may run past the due time.
  EXPECT_GE(GetTickCount() - start, 20u);
}

}  // namespace
}  // namespace quenkar::test_support

namespace quenkar::test_support {
namespace {

TEST_F(QueueTimerTest, ATimerMessageOnlyLookedAtKeepsItsPlaceBeforeLaterPosts) {
  HWND hwnd = ReadyWindow();
  SetTimer(hwnd, 4, 100, nullptr);
  testing::AdvanceClock(100);
  MSG msg{};
  // Posted messages normally come ahead of timers. Looking at the timer message without removing
  // it fixes its place in the queue, so the later post has to come second.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, UINT(WM_TIMER));
  PostMessageA(hwnd, WM_USER + 1, 0, 0);
  const UINT expected[] = {WM_TIMER, WM_USER + 1};
  for (UINT message : expected) {
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, message);
  }
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));  // the period restarted
}

}  // namespace
}  // namespace quenkar::test_support
