// Retrieval order and the queue's bookkeeping: posted, quit, input, paint, timer; filters;
// PM_NOREMOVE; messages of destroyed windows.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using QueueOrderTest = QueueTest;

// A small message loop that notes the order of what it retrieves. PeekMessageA returns TRUE for
// WM_QUIT as well, so unlike a GetMessageA loop it carries on past it. The limit ends the loop if
// some message keeps coming back.
std::vector<UINT> RetrieveAll(int limit = 20) {
  std::vector<UINT> order;
  MSG msg;
  // The limit is tested first, so no message is removed once it is used up.
  while (limit-- > 0 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    // Retrieval doesn't validate, so without this the same WM_PAINT could return until the limit
    // is reached.
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    // Queues WM_CHAR for a character key while the loop is still running, so it appears in the
    // order too.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return order;
}

TEST_F(QueueOrderTest, PostedThenQuitThenInputThenPaintThenTimer) {
  HWND hwnd = ReadyWindow();
  // The sources are set up roughly in reverse of the expected order, so order of arrival can't
  // explain the result.
  SetTimer(hwnd, 7, 10, nullptr);
  testing::AdvanceClock(10);
  InvalidateRect(hwnd, nullptr, FALSE);
  // F5 produces no character and is only pressed, so it contributes a single WM_KEYDOWN.
  testing::PressKey(VK_F5);
  PostMessageA(hwnd, WM_APP + 1, 0, 0);
  PostQuitMessage(3);
  // Posted after PostQuitMessage yet expected before WM_QUIT, which waits until no posted message
  // is left.
  PostMessageA(nullptr, WM_APP + 2, 0, 0);

  EXPECT_EQ(RetrieveAll(),
            (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_QUIT, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
}

TEST_F(QueueOrderTest, TranslatedCharacterComesBeforeTheKeyRelease) {
  HWND hwnd = ReadyWindow();
  // Press and release are both waiting before the press is translated. WM_CHAR still comes between
  // them because posted messages are taken ahead of input.
  testing::TapKey('A');
  EXPECT_EQ(RetrieveAll(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  (void)hwnd;
}

TEST_F(QueueOrderTest, QuitIsAFlagWithTheLastCode) {
  PostQuitMessage(1);
  // Replaces the code 1; no second WM_QUIT is queued.
  PostQuitMessage(5);
  MSG msg{};
  // Looking with PM_NOREMOVE must not clear the flag, or the GetMessageA below would find nothing.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(msg.lParam, 0);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // one WM_QUIT only
}

TEST_F(QueueOrderTest, QuitIsNeitherDispatchedNorTakenByDialogs) {
  HWND hwnd = ReadyWindow();
  testing::StartJournal();
  MSG quit{nullptr, WM_QUIT, 0, 0, 0, {}, 0};
  EXPECT_EQ(DispatchMessageA(&quit), 0);
  EXPECT_FALSE(IsDialogMessageA(nullptr, &quit));
  // Even with a live window filled in, WM_QUIT must not reach its procedure.
  quit.hwnd = hwnd;
  EXPECT_EQ(DispatchMessageA(&quit), 0);
  EXPECT_TRUE(Received().empty());
}

TEST_F(QueueOrderTest, NoRemoveLeavesTheMessage) {
  PostMessageA(nullptr, WM_APP, 1, 2);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(msg.lParam, 2);
  // Two successful looks but one message: only the second call took it.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Windows keeps at most 10,000 posted messages a queue; the next post fails with
// ERROR_NOT_ENOUGH_QUOTA until a retrieval makes room, and nothing already posted is lost.
TEST_F(QueueOrderTest, PostingStopsAtTheQuotaAndResumesOnceThereIsRoom) {
  const HWND hwnd = TopLevel();
  // ASSERT ends the test at the first refused post instead of reporting thousands of failures.
  for (WPARAM i = 0; i < 10000; ++i) ASSERT_TRUE(PostMessageA(hwnd, WM_APP, i, 0)) << i;
  SetLastError(0);
  EXPECT_FALSE(PostMessageA(hwnd, WM_APP, 10000, 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_QUOTA));
  // A thread message is refused as well, so the limit belongs to the queue and not to a window.
  EXPECT_FALSE(PostMessageA(nullptr, WM_APP, 10000, 0));
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
  // One retrieval has freed exactly one place.
  EXPECT_TRUE(PostMessageA(hwnd, WM_APP, 10000, 0));
  // Message 0 is already out, so 1 to 9999 and then the late 10000 must follow without a gap. The
  // counter therefore ends at 10001, and a refused post that had slipped in would break the
  // sequence.
  WPARAM expected = 1;
  while (PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE)) EXPECT_EQ(msg.wParam, expected++);
  EXPECT_EQ(expected, 10001u);
}

struct FilterCase {
  const char* name;
  int window;  // 0: none, 1: the parent, 2: the child, -1: thread messages only
  // A first and last of 0 mean no range. The flags are combined with PM_REMOVE.
  UINT first, last, flags;
  std::vector<UINT> expected;
};

class QueueFilterTest : public QueueTest, public ::testing::WithParamInterface<FilterCase> {};

// Posts one message each to an unrelated window, a child, the thread and the parent, adds a timer
// on the parent, then removes whatever the filter lets through.
TEST_P(QueueFilterTest, TakesOnlyWhatTheFilterNames) {
  const FilterCase& c = GetParam();
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {0, 0, 10, 10});
  HWND other = ReadyWindow({500, 500, 600, 600});
  // Clears what creating the windows left behind, so that only the messages below are counted.
  Drain();
  PostMessageA(other, WM_APP + 1, 0, 0);
  PostMessageA(child, WM_APP + 2, 0, 0);
  PostMessageA(nullptr, WM_APP + 3, 0, 0);
  PostMessageA(parent, WM_APP + 4, 0, 0);
  SetTimer(parent, 1, 10, nullptr);
  testing::AdvanceClock(10);
  // The value -1 selects messages posted with no window; null selects everything.
  const HWND filter = c.window == 1    ? parent
                      : c.window == 2  ? child
                      : c.window == -1 ? reinterpret_cast<HWND>(-1)
                                       : nullptr;
  std::vector<UINT> taken;
  MSG msg;
  while (PeekMessageA(&msg, filter, c.first, c.last, c.flags | PM_REMOVE))
    taken.push_back(msg.message);
  EXPECT_EQ(taken, c.expected);
}

// Filtering on the parent also takes its child's messages, but filtering on the child leaves out
// the parent's timer. Both ends of a range are included. PM_QS_POSTMESSAGE covers timers as well
// as posted messages, hence WM_TIMER in the last case, while the paint case is empty because
// nothing is invalidated after Drain.
INSTANTIATE_TEST_SUITE_P(
    Filters, QueueFilterTest,
    ::testing::Values(
        FilterCase{"none", 0, 0, 0, 0, {WM_APP + 1, WM_APP + 2, WM_APP + 3, WM_APP + 4, WM_TIMER}},
        FilterCase{"subtree", 1, 0, 0, 0, {WM_APP + 2, WM_APP + 4, WM_TIMER}},
        FilterCase{"child", 2, 0, 0, 0, {WM_APP + 2}},
        FilterCase{"thread", -1, 0, 0, 0, {WM_APP + 3}},
        FilterCase{"range", 0, WM_APP + 2, WM_APP + 3, 0, {WM_APP + 2, WM_APP + 3}},
        FilterCase{"timers", 0, WM_TIMER, WM_TIMER, 0, {WM_TIMER}},
        FilterCase{"paint only", 0, 0, 0, PM_QS_PAINT, {}},
        FilterCase{"posted only",
                   0,
                   0,
                   0,
                   PM_QS_POSTMESSAGE,
                   {WM_APP + 1, WM_APP + 2, WM_APP + 3, WM_APP + 4, WM_TIMER}}),
    CaseName());

TEST_F(QueueOrderTest, PaintStaysUntilValidatedAndParentsComeFirst) {
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {10, 10, 50, 50});
  Drain();
  // The child is invalidated first, so the parent's lead below can't come from the order of the
  // calls.
  InvalidateRect(child, nullptr, FALSE);
  InvalidateRect(parent, nullptr, FALSE);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(msg.hwnd, parent);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, parent);  // PM_REMOVE does not validate
  // Validating the parent must leave the child's own update region pending.
  ValidateRect(parent, nullptr);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  ValidateRect(child, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueOrderTest, HiddenWindowsGetNoPaint) {
  HWND hwnd = ReadyWindow();
  ShowWindow(hwnd, SW_HIDE);
  Drain();
  InvalidateRect(hwnd, nullptr, TRUE);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(QueueOrderTest, InternalPaintIsDeliveredOnce) {
  HWND hwnd = ReadyWindow();
  // This asks for a WM_PAINT without any invalid area. There is nothing to validate, so removing
  // the message is what ends it, unlike an ordinary paint.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INTERNALPAINT);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueOrderTest, MessagesOfDestroyedWindowsAreDropped) {
  HWND hwnd = ReadyWindow();
  PostMessageA(hwnd, WM_APP, 0, 0);
  SetTimer(hwnd, 1, 10, nullptr);
  DestroyWindow(hwnd);
  // Ten timer periods pass, so a timer that outlived its window would show.
  testing::AdvanceClock(100);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueOrderTest, MessagesCarryTimeAndCursor) {
  testing::AdvanceClock(1234);
  SetCursorPos(20, 30);
  PostMessageA(nullptr, WM_APP, 0, 0);
  // Moves the clock between posting and retrieval: the message must keep 1234, its posting time,
  // while GetTickCount is at 1244.
  testing::AdvanceClock(10);
  MSG msg{};
  // The filter keeps out any mouse message that SetCursorPos may have caused.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(msg.time, 1234u);
  EXPECT_EQ(msg.pt.x, 20);
  EXPECT_EQ(msg.pt.y, 30);
  EXPECT_EQ(GetMessageTime(), 1234);
  // The position is packed with x in the low word and y in the high word: 30 * 65536 + 20 =
  // 1966100.
  EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(20, 30)));
  EXPECT_EQ(GetTickCount(), 1244u);
}

TEST_F(QueueOrderTest, DispatchCallsTheWindowProcedureAndReturnsItsResult) {
  HWND hwnd = ReadyWindow();
  CurrentHandler() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_APP) return 42;
    return std::nullopt;
  };
  MSG msg{hwnd, WM_APP, 0, 0, 0, {}, 0};
  EXPECT_EQ(DispatchMessageA(&msg), 42);
  // Without a window there is no procedure to call, so the result is 0 and not the handler's 42.
  msg.hwnd = nullptr;
  EXPECT_EQ(DispatchMessageA(&msg), 0);
}

}  // namespace
}  // namespace quenkar::test_support
