// The message and input calls with no memory to be had.
#include <vector>

#include "platform/testing.h"
#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Starves the calls for messages, timers, focus and input, then looks closely at how GetMessageA
// behaves when memory runs out while it waits. The first two tests are tables in which earlier
// entries prepare later ones: a posted message is there to be peeked, and the peeked message is
// then dispatched. The last test installs an idle hook that allocates too much for a set number of
// waits and posts a message after that. Comparing a short shortage with a long one shows whether
// the wait goes on or ends in an error.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {}

// Work inside a retrieval that needs a gigabyte: it runs out under the limit below.
void RunOutOfMemory() {
  // 1 << 30 is 1,073,741,824 bytes, 32 times the limit of 32 << 20 set in the test. The failed
  // allocation throws, so the caller does not get past this call.
  std::vector<char> buffer(std::size_t{1} << 30);
  buffer.back() = 1;
}

TEST(StarvedMessages, QueueTimersAndProcedures) {
  const HWND window = PlainWindow();
  ASSERT_NE(window, nullptr);
  // Gives the PeekMessageA entry a WM_APP message to find, whatever becomes of the starved
  // PostMessageA before it.
  ASSERT_TRUE(PostMessageA(window, WM_APP, 1, 0));
  // Timer 6 is there for the KillTimer entry; the SetTimer entry uses number 5, so the two do not
  // depend on each other.
  ASSERT_NE(SetTimer(window, 6, 10, Tick), 0u);
  MSG msg{};
  // In a key message the low word of lParam is the repeat count and bits 16 to 23 are the scan
  // code, so 0x1E0001 means one press with scan code 0x1E.
  const MSG key{window, WM_KEYDOWN, 'A', 0x1E0001, 0, {0, 0}, 0};
  // PeekMessageA filters on WM_APP, so a timer message cannot satisfy it. PostQuitMessage comes
  // before GetMessageA so that a quit is waiting; GetMessageA then returns 0, which is no failure,
  // as only -1 counts.
  ExpectEachSurvivesStarvation({
      {"PostMessageA", [&] { return !PostMessageA(window, WM_APP, 2, 0); }},
      {"PeekMessageA", [&] { return !PeekMessageA(&msg, window, WM_APP, WM_APP, PM_REMOVE); }},
      {"DispatchMessageA", [&] { return DispatchMessageA(&msg) != 0; }},
      {"SendMessageA", [&] { return SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) != 0; }},
      {"CallWindowProcA",
       [&] { return CallWindowProcA(DefWindowProcA, window, WM_GETTEXTLENGTH, 0, 0) != 0; }},
      {"DefWindowProcA",
       [&] { return DefWindowProcA(window, WM_NCHITTEST, 0, MAKELPARAM(50, 50)) == HTNOWHERE; }},
      {"TranslateMessage", [&] { return !TranslateMessage(&key); }},
      {"SetTimer", [&] { return SetTimer(window, 5, 10, Tick) == 0; }},
      {"KillTimer", [&] { return !KillTimer(window, 6); }},
      {"SetTimer without a window", [&] { return SetTimer(nullptr, 0, 10, Tick) == 0; }},
      {"GetMessageTime", Returns([&] { GetMessageTime(); })},
      {"GetMessagePos", Returns([&] { GetMessagePos(); })},
      {"PostQuitMessage", Returns([&] { PostQuitMessage(3); })},
      {"GetMessageA", [&] { return GetMessageA(&msg, nullptr, 0, 0) == -1; }},
      {"WaitMessage", [&] { return !WaitMessage(); }},
  });
}

TEST(StarvedMessages, FocusActivationAndInput) {
  const HWND window = PlainWindow();
  // A child gives SetFocus and SetCapture a target other than the top-level window that
  // SetActiveWindow takes.
  const HWND child = PlainWindow(WS_CHILD | WS_VISIBLE, window);
  const HWND second = PlainWindow();
  ASSERT_TRUE(window && child && second);
  POINT point{};
  char name[32];
  TRACKMOUSEEVENT tracking{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
  // SetFocus returns null both on failure and when no window had the focus, so its entry also asks
  // for a last error. SetCapture returns the previous capture window, usually null, and so has no
  // result worth testing.
  ExpectEachSurvivesStarvation({
      {"SetActiveWindow", [&] { return SetActiveWindow(window) == nullptr; }},
      {"SetForegroundWindow", [&] { return !SetForegroundWindow(second); }},
      {"GetActiveWindow", [&] { return GetActiveWindow() == nullptr; }},
      {"GetForegroundWindow", [&] { return GetForegroundWindow() == nullptr; }},
      {"SetFocus", [&] { return SetFocus(child) == nullptr && GetLastError() != 0; }},
      {"GetFocus", [&] { return GetFocus() == nullptr; }},
      {"SetCapture", Returns([&] { SetCapture(child); })},
      {"GetCapture", [&] { return GetCapture() == nullptr; }},
      {"ReleaseCapture", [&] { return !ReleaseCapture(); }},
      {"TrackMouseEvent", [&] { return !TrackMouseEvent(&tracking); }},
      {"SetCursorPos", [&] { return !SetCursorPos(40, 40); }},
      {"GetCursorPos", [&] { return !GetCursorPos(&point); }},
      {"MapVirtualKeyA", [] { return MapVirtualKeyA('A', MAPVK_VK_TO_VSC) == 0; }},
      {"VkKeyScanA", [] { return VkKeyScanA('a') == -1; }},
      {"GetKeyNameTextA", [&] { return GetKeyNameTextA(0x1E0001, name, sizeof(name)) == 0; }},
      {"GetKeyState", Returns([&] { GetKeyState(VK_SHIFT); })},
      {"GetAsyncKeyState", Returns([&] { GetAsyncKeyState(VK_SHIFT); })},
      {"ShowCursor", Returns([&] { ShowCursor(TRUE); })},
  });
}

// A shortage inside GetMessageA's own work (here the work done while it waits) is no error of
// the call: what ran out is dropped and the wait goes on. Only a shortage that outlasts the
// pause ends it, with -1 and ERROR_NOT_ENOUGH_MEMORY, rather than spinning.
TEST(StarvedMessages, GetMessageWaitsThroughAShortageInItsOwnWork) {
  const HWND window = PlainWindow();
  struct Case {
    const char* shortage;
    int shortRounds;  // waits that run out of memory before one posts
    BOOL result;
    DWORD error;
  };
  // In "passes" the first wait runs out and the second posts, so the call succeeds. In "lasts" a
  // message would come only on wait 1001, so the expected -1 proves that the call gave up before
  // then.
  const Case cases[] = {
      {"passes", 1, TRUE, 0},
      {"lasts", 1000, -1, ERROR_NOT_ENOUGH_MEMORY},
  };
  for (const Case& c : cases) {
    int waits = 0;
    // The hook refers to waits and c, which live for one turn of the loop, so it has to be cleared
    // before the turn ends.
    testing::SetIdleHook([&] {
      // The count rises before the comparison: with shortRounds 1, wait 1 runs out and wait 2 does
      // not. The exception also skips the post below, so a short wait leaves no message behind.
      if (++waits <= c.shortRounds) RunOutOfMemory();
      PostMessageA(window, WM_APP, 7, 0);
    });
    MSG msg{};
    // A successful call need not reset the last error, so a value left by earlier work could spoil
    // the comparison with 0.
    SetLastError(0);
    BOOL result;
    {
      // The limit covers only the call. It ends with this block, so the expectations below can
      // allocate freely.
      const FailingAllocations failing(std::size_t{32} << 20);
      result = GetMessageA(&msg, nullptr, WM_APP, WM_APP);
    }
    EXPECT_EQ(result, c.result) << c.shortage;
    EXPECT_EQ(GetLastError(), c.error) << c.shortage;
    // msg starts zeroed, so on -1 this also checks that the call left no message in it.
    EXPECT_EQ(msg.message, result == TRUE ? UINT(WM_APP) : 0u) << c.shortage;
    testing::SetIdleHook({});
  }
}

}  // namespace
}  // namespace quenkar::test_support
