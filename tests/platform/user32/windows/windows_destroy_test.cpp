// DestroyWindow and WM_CLOSE: hide first, owned windows first, WM_DESTROY top-down,
// WM_NCDESTROY bottom-up, focus/activation/capture move on, handles dead for ever.
#include "platform/user32/user32_state.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using DestroyTest = WindowTest;

// The destruction messages in journal order, as "window:message".
std::vector<std::string> DestructionTrace(const std::vector<std::pair<HWND, const char*>>& names) {
  std::vector<std::string> out;
  for (const Delivered& m : DeliveredMessages()) {
    // Everything else the journal holds, such as the hiding and activation messages, would only
    // blur the order under test.
    if (m.message != WM_DESTROY && m.message != WM_NCDESTROY) continue;
    for (const auto& [hwnd, name] : names) {
      // Handles are compared by value, which still works although the windows are gone by now.
      // Messages of windows missing from the list are left out without notice.
      if (hwnd == m.hwnd) out.push_back(std::string(name) + ":" + MessageName(m.message));
    }
  }
  return out;
}

TEST_F(DestroyTest, ParentFirstForDestroyChildrenFirstForNonClientDestroy) {
  const HWND top = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND a = CreateTestWindow(WS_CHILD | WS_VISIBLE, top);
  const HWND a1 = CreateTestWindow(WS_CHILD, a);
  const HWND b = CreateTestWindow(WS_CHILD, top);
  // Passing top makes it the owner and not the parent, since this is a pop-up. It is therefore
  // destroyed completely, both messages included, before top receives its own WM_DESTROY.
  const HWND owned = CreateTestWindow(WS_POPUP | WS_VISIBLE, top);
  testing::StartJournal();
  ASSERT_TRUE(DestroyWindow(top));
  // WM_DESTROY visits a window before its children: top, a, a1, b. WM_NCDESTROY visits the
  // children before the window: a1, a, b, top. Siblings keep their creation order in both passes.
  EXPECT_THAT(DestructionTrace({{top, "top"}, {a, "a"}, {a1, "a1"}, {b, "b"}, {owned, "owned"}}),
              ElementsAre("owned:WM_DESTROY", "owned:WM_NCDESTROY", "top:WM_DESTROY",
                          "a:WM_DESTROY", "a1:WM_DESTROY", "b:WM_DESTROY", "a1:WM_NCDESTROY",
                          "a:WM_NCDESTROY", "b:WM_NCDESTROY", "top:WM_NCDESTROY"));
  for (HWND hwnd : {top, a, a1, b, owned}) EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(DestroyTest, VisibleTopLevelIsHiddenAndDeactivatedBeforeDestroy) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  testing::StartJournal();
  DestroyWindow(hwnd);
  // WM_NCPAINT is kept out of the comparison. The rest shows the order: the window is hidden
  // first, then loses activation and focus, and only then gets WM_DESTROY. No WM_SHOWWINDOW is
  // sent, unlike for a visible child.
  EXPECT_THAT(
      NamesFor(hwnd, {WM_NCPAINT}),
      ElementsAre("WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_NCACTIVATE", "WM_ACTIVATE",
                  "WM_KILLFOCUS", "WM_ACTIVATEAPP", "WM_DESTROY", "WM_NCDESTROY"));
}

TEST_F(DestroyTest, VisibleChildIsHiddenWithShowWindowAndTellsItsParent) {
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE);
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent);
  testing::StartJournal();
  DestroyWindow(child);
  EXPECT_THAT(NamesFor(child), ElementsAre("WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING",
                                           "WM_WINDOWPOSCHANGED", "WM_DESTROY", "WM_NCDESTROY"));
  const auto notify = FirstOf(parent, WM_PARENTNOTIFY);
  // Must hold before the notice is read, as FirstOf may come back empty.
  ASSERT_TRUE(notify);
  EXPECT_EQ(LOWORD(notify->wParam), WM_DESTROY);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
}

// Probes the window from inside its own destruction messages, where a program may still look up
// its data or, by mistake, call DestroyWindow again.
TEST_F(DestroyTest, WindowStaysUsableWhileItsMessagesAreHandled) {
  const HWND top = CreateTestWindow(WS_POPUP);
  const HWND child = CreateTestWindow(WS_CHILD, top);
  // Stored as "TForm" and looked up as "tform" below, because property names are compared without
  // regard to case.
  SetPropA(top, "TForm", reinterpret_cast<HANDLE>(7));
  SetWindowLongPtrA(top, GWLP_USERDATA, 99);
  std::vector<std::string> seen;
  Handle([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != top) return std::nullopt;
    if (message == WM_DESTROY) {
      // At this point the parent has its WM_DESTROY but the children have not had theirs, so the
      // child must still exist. Both it and the parent refuse a nested DestroyWindow, which keeps
      // each window from being torn down twice.
      seen.push_back(IsWindow(child) ? "child alive" : "child gone");
      seen.push_back(DestroyWindow(top) ? "second destroy ran" : "second destroy refused");
      seen.push_back(DestroyWindow(child) ? "child destroy ran" : "child destroy refused");
    }
    if (message == WM_NCDESTROY) {
      // Properties and user data must last through WM_NCDESTROY, the final message, since that is
      // where programs commonly fetch and free their own objects.
      seen.push_back(GetPropA(top, "tform") == reinterpret_cast<HANDLE>(7) ? "prop" : "no prop");
      seen.push_back(GetWindowLongPtrA(top, GWLP_USERDATA) == 99 ? "words" : "no words");
      seen.push_back(IsWindow(top) ? "alive" : "dead");
    }
    return std::nullopt;
  });
  // The refused nested calls do not spoil the outer one, which still reports success.
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_THAT(seen, ElementsAre("child alive", "second destroy refused", "child destroy refused",
                                "prop", "words", "alive"));
  EXPECT_FALSE(DestroyWindow(top));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(GetPropA(top, "TForm"), nullptr);
}

TEST_F(DestroyTest, StaleHandlesNeverReachANewWindow) {
  const HWND first = CreateTestWindow(WS_POPUP);
  DestroyWindow(first);
  const HWND second = CreateTestWindow(WS_POPUP, nullptr, {1, 1, 50, 50}, 0, "second");
  // Stops the test if the handle value was reused at once, because every call below would then act
  // on the new window.
  ASSERT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(SetWindowTextA(first, "hijack"));
  EXPECT_FALSE(DestroyWindow(first));
  EXPECT_EQ(SendMessageA(first, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(second));
  char text[16];
  GetWindowTextA(second, text, sizeof text);
  EXPECT_STREQ(text, "second");
}

TEST_F(DestroyTest, CloseThroughDefaultProcessingDestroys) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  bool destroyedBeforeCloseReturned = false;
  Handle([&](HWND h, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CLOSE) {
      // Default processing of WM_CLOSE destroys the window before it returns, so from here on h is
      // dead and may only be tested, not used.
      const LRESULT result = DefWindowProcA(h, message, wParam, lParam);
      destroyedBeforeCloseReturned = !IsWindow(h);
      return result;
    }
    return std::nullopt;
  });
  testing::StartJournal();
  // Goes in one step earlier than WM_CLOSE, so the default handling of WM_SYSCOMMAND is covered as
  // well. SendMessageA returns only after the whole chain has run.
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(destroyedBeforeCloseReturned);
  EXPECT_FALSE(IsWindow(hwnd));
  const std::vector<std::string> names = NamesFor(hwnd);
  // Guards the fixed indexes and back() against a journal that is too short.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "WM_SYSCOMMAND");
  EXPECT_EQ(names[1], "WM_CLOSE");
  EXPECT_EQ(names.back(), "WM_NCDESTROY");
}

TEST_F(DestroyTest, ActivationAndFocusMoveOnAndCaptureIsReleased) {
  const HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Created visible after the other window, so this one is active when its child is given focus
  // and capture.
  const HWND top = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, top);
  SetFocus(child);
  SetCapture(child);
  testing::StartJournal();
  // Focus passes to the parent, whereas capture goes to nobody; the child still learns of losing
  // it through WM_CAPTURECHANGED.
  DestroyWindow(child);
  EXPECT_EQ(GetFocus(), top);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(FirstOf(child, WM_CAPTURECHANGED));
  // With the whole top-level window gone, activation and focus move to the remaining one.
  DestroyWindow(top);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetFocus(), other);
}

TEST_F(DestroyTest, PostedMessagesAndTimersOfDestroyedWindowsAreDropped) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  const HWND child = CreateTestWindow(WS_CHILD, hwnd);
  const HWND other = CreateTestWindow(WS_POPUP);
  // Three distinct message numbers show which one survives. The one posted with a null window
  // belongs to the thread and must not be swept away with the windows.
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostMessageA(child, WM_USER + 1, 0, 0);
  PostMessageA(nullptr, WM_USER + 2, 0, 0);
  SetTimer(child, 1, 100, nullptr);
  // Uses the same timer id as the child's, so removal has to go by window and not by id alone.
  SetTimer(other, 1, 100, nullptr);
  // Only the parent is destroyed here, yet the child's message and timer must go too.
  DestroyWindow(hwnd);
  ASSERT_EQ(layer::User32().queue.posted.size(), 1u);
  EXPECT_EQ(layer::User32().queue.posted.front().message, static_cast<UINT>(WM_USER + 2));
  ASSERT_EQ(layer::User32().queue.timers.size(), 1u);
  EXPECT_EQ(layer::User32().queue.timers.front().hwnd, other);
}

TEST_F(DestroyTest, HandleTableReturnsToItsSize) {
  // The warm-up draws a frame too, so that objects made once per process (stock objects, the
  // system icon) already exist.
  const HWND warmup = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  DestroyWindow(warmup);
  // The baseline for the whole test: what follows must end with exactly this many live handles.
  const std::size_t before = layer::GetProcess().handles.LiveCount();
  const HWND top = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  for (int i = 0; i < 5; ++i) CreateTestWindow(WS_CHILD | WS_VISIBLE, top);
  CreateTestWindow(WS_POPUP, top);
  // One call has to free seven windows and all that belongs to them: the form, its five children
  // and the pop-up it owns.
  DestroyWindow(top);
  EXPECT_EQ(layer::GetProcess().handles.LiveCount(), before);
  EXPECT_TRUE(layer::User32().windows.topLevel.empty());
}

}  // namespace
}  // namespace quenkar::test_support

namespace quenkar::test_support {
namespace {

TEST_F(DestroyTest, MenuBarGoesWithItsWindowAndReservesItsRow) {
  const HMENU bar = CreateMenu();
  const HMENU dropDown = CreatePopupMenu();
  MENUITEMINFOA item{};
  // The structure is zeroed and carries its own size, by which the API recognises its layout;
  // fMask then says that hSubMenu is the field to read.
  item.cbSize = sizeof item;
  item.fMask = MIIM_SUBMENU;
  item.hSubMenu = dropDown;
  ASSERT_TRUE(InsertMenuItemA(bar, 0, TRUE, &item));
  const HWND hwnd = CreateWindowExA(0, kTestClass, "", WS_POPUP | WS_CAPTION, 0, 0, 370, 250,
                                    nullptr, bar, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  RECT client;
  GetClientRect(hwnd, &client);
  // That is 206: two frame edges of 3 each, then two rows of 19, one for the caption and one for
  // the menu bar.
  EXPECT_EQ(client.bottom, 250 - 3 - 3 - 19 - 19);
  DestroyWindow(hwnd);
  // Destroying the window takes the attached bar and, through it, the drop-down. A further
  // DestroyMenu on the bar therefore has to fail.
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(dropDown));
  EXPECT_FALSE(DestroyMenu(bar));
}

TEST_F(DestroyTest, ThreadWindowsAreEnumeratedUntilTheyAreGone) {
  auto count = [](HWND, LPARAM lParam) -> BOOL {
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
  };
  int visited = 0;
  // With no window to visit the function returns FALSE, and the counter stays at 0 for the next
  // call.
  EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&visited)));
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  CreateTestWindow(WS_CHILD, form);
  CreateTestWindow(WS_POPUP, form);  // a tooltip-like owned pop-up
  EXPECT_TRUE(EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&visited)));
  // The form and the pop-up it owns are counted. The child is not, as only top-level windows are
  // visited.
  EXPECT_EQ(visited, 2);
  DWORD process = 0;
  EXPECT_EQ(GetWindowThreadProcessId(form, &process), GetCurrentThreadId());
  EXPECT_EQ(process, GetCurrentProcessId());
  // The null lParam does no harm, because the callback would have to run to follow it and this
  // thread id has no windows.
  EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId() + 1, count, 0));
  DestroyWindow(form);
  // Destroying the form took its owned pop-up along, so the thread is back to having no windows.
  EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId(), count, reinterpret_cast<LPARAM>(&visited)));
}

}  // namespace
}  // namespace quenkar::test_support
