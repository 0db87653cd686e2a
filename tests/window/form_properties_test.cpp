// Form properties: centring, border styles, window state, translucency and the caption copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/direct_calls.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using FormPropertiesTest = ToolkitTest;

TEST_F(FormPropertiesTest, PositionCentresOnTheSpanUpToTheWorkAreaEdges) {
  struct Case {
    RECT workArea;
    std::int32_t width;
    std::int32_t left;
    std::int32_t top;
  };
  // The form is 250 high, so the first case gives (1280 - 370) / 2 = 455 and (1024 - 250) / 2 =
  // 387. A width of 371 gives 909 / 2, cut to 454. A form larger than the area gets a negative
  // corner: (300 - 370) / 2 = -35 and (200 - 250) / 2 = -25.
  const Case cases[] = {
      {{0, 0, 1280, 1024}, 370, 455, 387},
      {{0, 0, 1280, 1024}, 371, 454, 387},
      // The left and top edges of the work area are not used.
      {{100, 50, 1280, 1024}, 370, 455, 387},
      {{0, 0, 300, 200}, 370, -35, -25},
  };
  for (const Case& c : cases) {
    // Set before SetPosition, which computes the corner once from the work area of that moment.
    testing::SetWorkArea(c.workArea);
    TForm form;
    SetParent(form, nullptr);
    SetWidth(form, c.width);
    SetPosition(form, 1);
    EXPECT_EQ(Left(form), c.left) << c.width;
    EXPECT_EQ(Top(form), c.top) << c.width;
    // The form has no parent, so its screen rectangle can be compared directly with the stored
    // corner.
    RECT rect{};
    ::GetWindowRect(form.Handle, &rect);
    EXPECT_EQ(rect.left, c.left);
    EXPECT_EQ(rect.top, c.top);
  }
}

// Each of the two setters moves the window, with the stored size.
TEST_F(FormPropertiesTest, PositionWithAWindowMovesItTwice) {
  TForm form;
  SetParent(form, nullptr);
  SetWidth(form, 370);
  // Started after the set-up, so the calls made by creating and sizing the form are not counted.
  testing::StartJournal();
  SetPosition(form, 1);
  // The left setter runs first, so its call still carries the old top of 0; the second call has
  // both new values. Swapping the two setters would change the first entry.
  EXPECT_EQ(DirectCalls(), (std::vector<std::string>{
                               TracedCall("MoveWindow", form.Handle, 455, 0, 370, 250, 1),
                               TracedCall("MoveWindow", form.Handle, 455, 387, 370, 250, 1)}));
}

TEST_F(FormPropertiesTest, PositionZeroStoresAndMovesNothing) {
  TForm form;
  SetParent(form, nullptr);
  testing::StartJournal();
  SetPosition(form, 0);
  EXPECT_EQ(form.Position, 0);
  // The journal must be completely empty, so storing position 0 causes no window message either.
  EXPECT_TRUE(testing::JournalEntries().empty());
}

TEST_F(FormPropertiesTest, PositionWithoutAWindowStillComputesTheCorner) {
  TForm form;
  SetWidth(form, 370);
  // The corner comes from the stored width and height, not from the window, so it can be computed
  // before the window exists. The numbers match the 1280 x 1024 case above.
  SetPosition(form, 1);
  EXPECT_EQ(form.Left, 455);
  EXPECT_EQ(form.Top, 387);
}

TEST_F(FormPropertiesTest, BorderStyleTable) {
  struct Case {
    std::int32_t code;
    DWORD exStyle;  // the stored values, as assigned
    DWORD style;
  };
  // The forms here have no window, so the fields hold what the setter assigned, without the
  // adjustments Windows makes to the styles of a live window. A fresh form per row keeps one code
  // from influencing the next.
  const Case cases[] = {
      {0, 0x00010000, 0x86000000}, {1, 0x00010000, 0x86C00000}, {2, 0x00010101, 0x86C80080},
      {3, 0x00010000, 0x86CF0000}, {4, 0x00010080, 0x86CC0000}, {5, 0x00010080, 0x86C80000},
  };
  for (const Case& c : cases) {
    TForm form;
    SetBorderStyle(form, c.code);
    EXPECT_EQ(form.BorderStyle, c.code);
    EXPECT_EQ(form.ExStyle, c.exStyle) << c.code;
    EXPECT_EQ(form.Style, c.style) << c.code;
  }
}

TEST_F(FormPropertiesTest, UnknownBorderStyleKeepsTheStylesAndSendsTheIcon) {
  TForm form;
  SetParent(form, nullptr);
  ::SendMessageA(form.Handle, WM_SETICON, ICON_BIG, 0);
  const DWORD style = form.Style;
  // The icon was emptied just before, so the handle found afterwards must have been sent by this
  // call. The unknown code itself is stored even though neither style follows from it.
  SetBorderStyle(form, 7);
  EXPECT_EQ(form.BorderStyle, 7);
  EXPECT_EQ(form.Style, style);
  EXPECT_EQ(::SendMessageA(form.Handle, WM_GETICON, ICON_BIG, 0),
            reinterpret_cast<LRESULT>(form.Icon.Handle));
}

TEST_F(FormPropertiesTest, DialogBorderTrimsTheSystemMenuAndTheClass) {
  TForm form;
  SetParent(form, nullptr);
  SetBorderStyle(form, 2);
  // With FALSE this returns the window's own copy of the system menu, the one the setter has
  // changed.
  HMENU systemMenu = ::GetSystemMenu(form.Handle, FALSE);
  for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    // GetMenuState answers -1 for a command that is not in the menu at all, which tells a deleted
    // item from one that is merely greyed.
    EXPECT_EQ(::GetMenuState(systemMenu, command, MF_BYCOMMAND), static_cast<UINT>(-1))
        << std::hex << command;
  }
  // Only the move command and the close command are left, with no separator between them.
  std::vector<UINT> left;
  // Collects the whole menu in order. A separator left behind would add an entry of its own and
  // make the comparison fail.
  for (int i = 0; i < ::GetMenuItemCount(systemMenu); ++i) {
    left.push_back(::GetMenuItemID(systemMenu, i));
  }
  EXPECT_EQ(left, (std::vector<UINT>{SC_MOVE, SC_CLOSE}));
  // Unlike the unknown code above, the dialog border leaves the window without a big icon.
  EXPECT_EQ(::SendMessageA(form.Handle, WM_GETICON, ICON_BIG, 0), 0);

  // Class styles belong to the window class and are shared by its windows, so the bits can be read
  // through a second form whose own border style was never set.
  TForm other;
  SetParent(other, nullptr);
  EXPECT_EQ(::GetClassLongA(other.Handle, GCL_STYLE) & 0x2800u, 0x2800u);
}

TEST_F(FormPropertiesTest, WindowStateIsAppliedOnlyWhileVisible) {
  TForm form;
  SetParent(form, nullptr);
  // Hidden, the form only remembers the state. Passing it to Windows would show the window, as a
  // show command makes it visible.
  SetWindowState(form, SW_SHOWMAXIMIZED);
  EXPECT_EQ(form.WindowState, SW_SHOWMAXIMIZED);
  EXPECT_FALSE(::IsWindowVisible(form.Handle));
  EXPECT_FALSE(::IsZoomed(form.Handle));
  SetVisible(form, TRUE);
  // The same value is set again on the visible form, so the setter must act even though the stored
  // state does not change.
  SetWindowState(form, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(::IsZoomed(form.Handle));
}

// What the form setters ask of Win32 once the form has a window (hidden, as created).
TEST_F(FormPropertiesTest, SettersWithAWindowMakeTheirCalls) {
  TForm form;
  SetParent(form, nullptr);
  TWindow control(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(control, &form);
  // Never passed to SetParent, so it has no window and cannot take the focus.
  TWindow unborn(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD, 0, &form);
  TCursor cursor;
  SetHandle(cursor, ::LoadCursorA(nullptr, IDC_CROSS));
  struct Case {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> calls;
  };
  // The cases run in order on one form, so what a case stores is still there for the next. An
  // empty list means that the setter makes no direct Win32 call. The opacity setter asks for a
  // redraw even though translucency was never switched on here.
  const Case cases[] = {
      {"Tag", [&] { SetTag(form, 7); }, {}},
      {"Cursor", [&] { SetCursor(form, cursor); }, {}},
      {"WindowState while hidden", [&] { SetWindowState(form, SW_SHOWMAXIMIZED); }, {}},
      {"AlphaBlendValue",
       [&] { SetAlphaBlendValue(form, 100); },
       {TracedCall("RedrawWindow", form.Handle, 0, 0, 0, 0, nullptr, RDW_INVALIDATE | RDW_ERASE)}},
      {"ActiveControl",
       [&] { SetActiveControl(form, &control); },
       {TracedCall("SetFocus", control.Handle)}},
      {"ActiveControl without a window", [&] { SetActiveControl(form, &unborn); }, {}},
      {"ActiveControl none", [&] { SetActiveControl(form, nullptr); }, {}},
  };
  for (const Case& c : cases) {
    // A fresh journal per case keeps the calls of one setter out of the next comparison.
    testing::StartJournal();
    c.action();
    EXPECT_EQ(DirectCalls(), c.calls) << c.name;
  }
  EXPECT_EQ(form.Tag, 7);
  EXPECT_EQ(form.Cursor.Handle, cursor.Handle);
  EXPECT_EQ(form.AlphaBlendValue, 100);
  // The last case stored null, which replaced the control without a window from the case before.
  EXPECT_EQ(form.ActiveControl, nullptr);
}

// A control that goes away is no longer the form's active control, so activating the form
// later does not reach the freed record.
TEST_F(FormPropertiesTest, ActiveControlThatGoesAwayIsForgotten) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  // Held by pointer so the test can destroy the control while the form is still alive.
  auto control = std::make_unique<TWindow>(kPlainClassName, "", "", 0, 0, 10, 10,
                                           WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(*control, &form);
  SetActiveControl(form, control.get());
  control.reset();
  // Destroying the control must clear the form's pointer, because the form reads it when it is
  // activated.
  EXPECT_EQ(ActiveControl(form), nullptr);
  ::SendMessageA(form.Handle, WM_ACTIVATE, WA_ACTIVE, 0);
  // With no active control left, the focus ends up on the form's own window.
  EXPECT_EQ(::GetFocus(), form.Handle);
}

TEST_F(FormPropertiesTest, AlphaBlendTogglesTheLayeredStyle) {
  TForm form;
  SetParent(form, nullptr);
  SetAlphaBlend(form, TRUE);
  EXPECT_NE(::GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  // Setting TRUE a second time must leave the style bit on; a setter that merely flipped the bit
  // would clear it here.
  SetAlphaBlend(form, TRUE);
  EXPECT_NE(::GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  SetAlphaBlend(form, FALSE);
  EXPECT_EQ(::GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
}

// Hidden, the form gets its opacity when it is shown; shown, it gets it at once, since a layered
// window without attributes is not drawn.
TEST_F(FormPropertiesTest, AlphaBlendOnAShownFormAppliesTheOpacityAtOnce) {
  for (const BOOL shown : {FALSE, TRUE}) {
    TForm form;
    SetParent(form, nullptr);
    SetVisible(form, shown);
    // The stored value is wider than the byte Windows takes, so only the low byte counts: 0x180
    // becomes 0x80.
    SetAlphaBlendValue(form, 0x180);
    SetAlphaBlend(form, TRUE);
    BYTE alpha = 0;
    DWORD flags = 0;
    // The call fails for a layered window whose attributes were never set, so its result tells
    // whether the opacity has been applied: not yet for the hidden form, already for the shown
    // one. Only on success are alpha and flags filled in, hence the condition below.
    EXPECT_EQ(::GetLayeredWindowAttributes(form.Handle, nullptr, &alpha, &flags), shown);
    if (shown) {
      EXPECT_EQ(alpha, 0x80);
      EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
    }
  }
}

TEST_F(FormPropertiesTest, ClassNameIsAlwaysTForm) {
  TForm form;
  form.ClassName = "Other";
  EXPECT_EQ(ClassName(form), "TForm");
  // The overload is chosen by the static type. Seen as a TWindow, the same object reports its
  // stored field; seen as a TForm, it reports the fixed name.
  EXPECT_EQ(ClassName(static_cast<TWindow&>(form)), "Other");
  form.ClassName = "TForm";
}

TEST_F(FormPropertiesTest, CaptionGetterRefreshesBothCopies) {
  TForm form;
  SetParent(form, nullptr);
  SetCaption(form, "first");
  EXPECT_EQ(form.FormCaption, "first");
  ::SetWindowTextA(form.Handle, "second");
  // The text was changed behind the record's back, so the getter has to read it from the window.
  // It must be called before the two fields are checked, because it is what refreshes them.
  EXPECT_EQ(Caption(form), "second");
  EXPECT_EQ(form.Caption, "second");
  EXPECT_EQ(form.FormCaption, "second");
}

TEST_F(FormPropertiesTest, IconSetterSharesTheHandleAndSendsIt) {
  TForm form;
  SetParent(form, nullptr);
  TIcon icon;
  SetHandle(icon, ::LoadIconA(nullptr, IDI_QUESTION));
  int changes = 0;
  // Counts changes of the form's own icon record, not of the source icon. The setter must report
  // exactly one.
  form.Icon.OnChange = [&](TIcon&) { ++changes; };
  SetIcon(form, icon);
  // Both records now hold the same icon handle; no copy of the icon is made.
  EXPECT_EQ(form.Icon.Handle, icon.Handle);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(::SendMessageA(form.Handle, WM_GETICON, ICON_BIG, 0),
            reinterpret_cast<LRESULT>(icon.Handle));
}

TEST_F(FormPropertiesTest, CancelChildModesReachesTheSubtreeInPreOrder) {
  TForm form;
  SetParent(form, nullptr);
  TWindow a(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD, 0, &form);
  TWindow a1(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD, 0, &a);
  TWindow b(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD, 0, &form);
  // Builds the tree form with a and b below it and a1 below a. The lists follow the order of these
  // calls, and so does the expected walk.
  SetParent(a, &form);
  SetParent(a1, &a);
  SetParent(b, &form);
  testing::StartJournal();
  CancelChildModes(form, form);
  std::vector<HWND> order;
  for (const auto& entry : testing::JournalEntries()) {
    // The journal also holds entries of other kinds and other messages, so only WM_CANCELMODE is
    // picked out.
    if (entry.kind == testing::JournalEntry::Kind::Message && entry.message == WM_CANCELMODE) {
      order.push_back(entry.hwnd);
    }
  }
  // The subtree of a is finished before b is reached, so a1 comes second. The form itself, the
  // starting point of the walk, gets no message.
  EXPECT_EQ(order, (std::vector<HWND>{a.Handle, a1.Handle, b.Handle}));
}

}  // namespace
}  // namespace quenkar
