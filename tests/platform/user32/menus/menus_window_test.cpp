// The menu bar and the system menu of windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

// The system menu tests depend on this style giving the window a system menu, unlike the style
// passed in the last test.
constexpr DWORD kFormStyle = 0x06CF0000;  // the demonstration form's overlapped style

// The class uses DefWindowProcA directly, so what the tests observe is default window behaviour
// with no handler of their own in between.
HWND CreateForm(DWORD style = kFormStyle) {
  RegisterTestClass({.name = "MenuTestForm", .procedure = DefWindowProcA});
  return CreateWindowExA(0, "MenuTestForm", "form", style, 10, 10, 370, 250, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// A menu bar takes its row from the client area, so this height is how the tests see whether a bar
// is reserved.
int ClientHeight(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return client.bottom - client.top;
}

// Picks the messages for one window out of the journal in recorded order. Callers bracket the call
// under test with StartJournal and StopJournal, which keeps creation messages out.
std::vector<UINT> MessagesTo(HWND hwnd) {
  std::vector<UINT> messages;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == layer::JournalEntry::Kind::Message && entry.hwnd == hwnd) {
      messages.push_back(entry.message);
    }
  }
  return messages;
}

TEST(MenuBar, SetMenuReservesOneRowAndRecalculatesTheFrame) {
  const HWND form = CreateForm();
  ASSERT_NE(form, nullptr);
  const int before = ClientHeight(form);
  const HMENU bar = CreateMenu();
  testing::StartJournal();
  ASSERT_TRUE(SetMenu(form, bar));
  testing::StopJournal();
  // The bar has no items yet, and one full row is reserved all the same.
  EXPECT_EQ(ClientHeight(form), before - GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(GetMenu(form), bar);
  // The window itself stays put, but its client area starts lower and is shorter, hence WM_MOVE
  // and WM_SIZE. DefWindowProcA sends both while handling WM_WINDOWPOSCHANGED, so they come last.
  const std::vector<UINT> expected = {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED,
                                      WM_MOVE, WM_SIZE};
  EXPECT_EQ(MessagesTo(form), expected);
}

TEST(MenuBar, DrawMenuBarNeedsABarAndSendsNoSizeWhenNothingChanged) {
  const HWND form = CreateForm();
  EXPECT_FALSE(DrawMenuBar(form));  // before SetMenu: nothing happens
  const HMENU bar = CreateMenu();
  Append(bar, "&File", 1);
  SetMenu(form, bar);
  // Taken after SetMenu, so the row is already gone from it and DrawMenuBar must not take another.
  const int height = ClientHeight(form);
  testing::StartJournal();
  EXPECT_TRUE(DrawMenuBar(form));
  testing::StopJournal();
  EXPECT_EQ(ClientHeight(form), height);
  // Only size and move messages are ruled out; a frame recalculation may still appear in the
  // journal.
  for (const UINT message : MessagesTo(form)) {
    EXPECT_NE(message, UINT{WM_SIZE});
    EXPECT_NE(message, UINT{WM_MOVE});
  }
}

TEST(MenuBar, RefusesChildrenBadWindowsAndBadMenusWithoutChange) {
  const HWND form = CreateForm();
  const HMENU bar = CreateMenu();
  ASSERT_TRUE(SetMenu(form, bar));
  // For a WS_CHILD window the menu argument is the control identifier, here 5, which is why a
  // child can't hold a bar.
  const HWND child = CreateWindowExA(0, "MenuTestForm", "", WS_CHILD, 0, 0, 10, 10, form,
                                     reinterpret_cast<HMENU>(5), nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(SetMenu(child, CreateMenu()));
  EXPECT_FALSE(DrawMenuBar(child));
  EXPECT_EQ(GetMenu(child), reinterpret_cast<HMENU>(5));  // a child's menu word is its ID

  const HMENU stale = CreateMenu();
  DestroyMenu(stale);
  // Three ways to be wrong: a menu already destroyed, a number that is no handle, and a live
  // handle of another kind.
  for (const HMENU bad : {stale, reinterpret_cast<HMENU>(0x4321), reinterpret_cast<HMENU>(form)}) {
    // Cleared on each pass so that the code found below was set by this call and not by the one
    // before.
    SetLastError(0);
    EXPECT_FALSE(SetMenu(form, bad));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_MENU_HANDLE});
    EXPECT_EQ(GetMenu(form), bar);
  }
  // The same idea for windows, with null added: GetMenu and GetSystemMenu must answer null for
  // each of them.
  for (const HWND bad : {HWND{}, reinterpret_cast<HWND>(bar), reinterpret_cast<HWND>(0x7777)}) {
    SetLastError(0);
    EXPECT_FALSE(SetMenu(bad, bar));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_WINDOW_HANDLE});
    EXPECT_FALSE(DrawMenuBar(bad));
    EXPECT_EQ(GetMenu(bad), nullptr);
    EXPECT_EQ(GetSystemMenu(bad, FALSE), nullptr);
  }
}

TEST(MenuBar, NullRemovesTheBarWithoutDestroyingIt) {
  const HWND form = CreateForm();
  const int plain = ClientHeight(form);
  const HMENU bar = CreateMenu();
  SetMenu(form, bar);
  ASSERT_TRUE(SetMenu(form, nullptr));
  EXPECT_EQ(ClientHeight(form), plain);
  EXPECT_EQ(GetMenu(form), nullptr);
  // Once detached, the bar no longer goes away with the window, so destroying it is again up to
  // the caller.
  EXPECT_TRUE(IsMenu(bar));
}

TEST(MenuBar, ADestroyedBarLeavesTheWindowWithoutOne) {
  const HWND form = CreateForm();
  const int plain = ClientHeight(form);
  const HMENU bar = CreateMenu();
  SetMenu(form, bar);
  ASSERT_TRUE(DestroyMenu(bar));
  EXPECT_EQ(GetMenu(form), nullptr);
  // Nothing moves or resizes here; SWP_FRAMECHANGED alone forces the frame to be calculated again,
  // and with the bar gone the row returns to the client area.
  SetWindowPos(form, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  EXPECT_EQ(ClientHeight(form), plain);
}

TEST(MenuBar, DestroyingTheWindowDestroysItsBarAndSystemMenu) {
  const HWND form = CreateForm();
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  // Attached as a drop-down, so destroying the bar has to reach it as well.
  Append(bar, "File", 1, file);
  SetMenu(form, bar);
  // Fetched beforehand, since a destroyed window has no system menu to ask for.
  const HMENU system = GetSystemMenu(form, FALSE);
  ASSERT_TRUE(DestroyWindow(form));
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(file));
  EXPECT_FALSE(IsMenu(system));
  EXPECT_FALSE(DestroyMenu(bar));  // the form's own destructor later gets FALSE
}

TEST(SystemMenu, HoldsTheSevenStandardEntries) {
  const HWND form = CreateForm();
  const HMENU system = GetSystemMenu(form, FALSE);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(GetSystemMenu(form, FALSE), system);
  // Identifiers in decimal and in menu order, parallel to the texts below: 61728 is SC_RESTORE and
  // 61536 is SC_CLOSE. The 0 is the separator.
  EXPECT_EQ(Ids(system), "61728 61456 61440 61472 61488 0 61536");
  const char* texts[] = {"&Restore",  "&Move", "&Size",         "Mi&nimize",
                         "Ma&ximize", "",      "&Close\tAlt+F4"};
  for (UINT i = 0; i < 7; ++i) EXPECT_EQ(Text(system, i), texts[i]) << i;
  // Asked for by position, because a separator has no identifier of its own to look up.
  EXPECT_EQ(GetMenuState(system, 5, MF_BYPOSITION), UINT{MF_SEPARATOR});
  // Equality allows no further flag, so Close must be the default item and also be enabled.
  EXPECT_EQ(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), UINT{MF_DEFAULT});
}

TEST(SystemMenu, TheBorderStyleDeletionsLeaveMoveAndClose) {
  const HWND form = CreateForm();
  const HMENU system = GetSystemMenu(form, FALSE);
  EXPECT_FALSE(DeleteMenu(system, SC_TASKLIST, MF_BYCOMMAND));
  // Seven entries occupy positions 0 to 6, so 7 is the first one past the end.
  EXPECT_FALSE(DeleteMenu(system, 7, MF_BYPOSITION));
  // The separator goes first, while it is still at position 5. After the four deletions below it
  // would have moved up to position 1, between Move and Close.
  EXPECT_TRUE(DeleteMenu(system, 5, MF_BYPOSITION));
  // These go by command, so the shifting positions don't matter and any order would do.
  for (const UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_SIZE, SC_RESTORE}) {
    EXPECT_TRUE(DeleteMenu(system, command, MF_BYCOMMAND));
  }
  EXPECT_EQ(Ids(system), "61456 61536");
  EXPECT_EQ(GetSystemMenu(form, FALSE), system);  // the same, changed copy
}

TEST(SystemMenu, RevertDropsTheCopyAndWindowsWithoutSysMenuHaveNone) {
  const HWND form = CreateForm();
  const HMENU first = GetSystemMenu(form, FALSE);
  DeleteMenu(first, 0, MF_BYPOSITION);
  // Reverting answers null even when it works; the handle fetched earlier is dead from here on.
  EXPECT_EQ(GetSystemMenu(form, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(first));
  const HMENU second = GetSystemMenu(form, FALSE);
  EXPECT_NE(second, first);
  // All seven entries are back, so the deletion touched only the dropped copy.
  EXPECT_EQ(GetMenuItemCount(second), 7);
  // This style lacks WS_SYSMENU.
  const HWND plain = CreateForm(WS_OVERLAPPED | WS_CAPTION);
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
}

}  // namespace
}  // namespace quenkar::test_support
