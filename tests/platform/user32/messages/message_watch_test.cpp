/*
 * Checks that a message watch reports a delivery once and leaves the window's answer alone.
 * AddMessageWatch ties the Record callback to a watched window and a watcher, and Record appends
 * to a file-wide vector that the test counts. Subclass forwards to the procedure saved in
 * original, so one SendMessageA runs through two procedures but must yield one entry.
 */
#include "platform/user32/messages/message_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::layer {
namespace {

struct Seen {
  HWND watcher, watched;
  UINT message;
};
std::vector<Seen> seen;

void Record(HWND watcher, HWND watched, UINT message, WPARAM, LPARAM) {
  seen.push_back({watcher, watched, message});
}

WNDPROC original = nullptr;
LRESULT CALLBACK Answer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // DefWindowProcA would answer 0, so 42 shows that the window's own reply came through.
  if (message == WM_USER) return 42;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}
LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(original, hwnd, message, wParam, lParam);
}

HWND Window(const char* name) {
  test_support::RegisterTestClass({.name = "Watched", .procedure = Answer});
  return CreateWindowExA(0, "Watched", name, WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                         nullptr);
}

TEST(MessageWatch, SeesEachDeliveryOnceAndChangesNothing) {
  seen.clear();
  const HWND watched = Window("watched");
  const HWND other = Window("other");
  const HWND watcher = Window("watcher");
  AddMessageWatch(watched, watcher, Record);
  AddMessageWatch(watched, watcher, Record);  // once is enough
  original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(watched, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
  EXPECT_EQ(SendMessageA(watched, WM_USER, 0, 0), 42);  // the answer is the window's own
  // Nobody watches this window, so the count below must not include it.
  SendMessageA(other, WM_USER, 0, 0);
  ASSERT_EQ(seen.size(), 1u);  // not again when the subclass passes it on
  EXPECT_EQ(seen[0].watcher, watcher);
  EXPECT_EQ(seen[0].watched, watched);
  EXPECT_EQ(seen[0].message, UINT{WM_USER});
  // One removal is enough, although the watch was added twice.
  RemoveMessageWatch(watched, watcher);
  SendMessageA(watched, WM_USER, 0, 0);
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace quenkar::layer
