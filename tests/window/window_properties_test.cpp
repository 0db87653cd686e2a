// Window property accessors: what is stored, what reaches the window, and what is refreshed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/direct_calls.h"
#include "tests/support/toolkit_test.h"
#include "window/alignment.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using WindowPropertiesTest = ToolkitTest;

// Gives screen edges, not sizes: a window at 10 that is 200 wide has right 210. The rectangle
// stays all zero if the call fails.
RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

TEST_F(WindowPropertiesTest, SettingTheStoredStyleAgainMakesNoCall) {
  TForm form;
  SetParent(form, nullptr);
  const DWORD stored = form.Style;
  // Started after SetParent, so that the calls and messages of creating the window are not
  // counted.
  testing::StartJournal();
  SetStyle(form, stored);
  SetExStyle(form, form.ExStyle);
  EXPECT_TRUE(testing::JournalEntries().empty());
}

// The bit is removed behind the record's back. Setting 0x06CF0000 then changes nothing, because
// the record still holds that value. Only Style() brings the stored value up to date, after which
// adding the bit is a real change and reaches the window. Code that changes single bits should
// therefore start from Style(form), not from the field.
TEST_F(WindowPropertiesTest, StyleGetterRefreshesFromTheWindowBeforeASetterApplies) {
  TForm form;
  SetParent(form, nullptr);
  ::SetWindowLongA(form.Handle, GWL_STYLE, static_cast<LONG>(form.Style & ~DWORD{WS_MAXIMIZEBOX}));
  // The setter compares with the stored value, not with the live window.
  SetStyle(form, 0x06CF0000);
  EXPECT_EQ(::GetWindowLongA(form.Handle, GWL_STYLE) & WS_MAXIMIZEBOX, 0);
  EXPECT_EQ(Style(form) & WS_MAXIMIZEBOX, 0u);
  SetStyle(form, Style(form) | WS_MAXIMIZEBOX);
  EXPECT_NE(::GetWindowLongA(form.Handle, GWL_STYLE) & WS_MAXIMIZEBOX, 0);
}

TEST_F(WindowPropertiesTest, EachGeometrySetterMovesWithAllFourStoredValues) {
  TForm form;
  SetParent(form, nullptr);
  struct Step {
    void (*set)(TWindow&, std::int32_t);
    std::int32_t value;
    RECT expected;
  };
  // The steps build on each other, each keeping what the earlier ones stored. After Left 10 and
  // Top 20, Width 200 gives right 10 + 200 = 210, while bottom stays 20 + 250 = 270.
  const Step steps[] = {
      {SetLeft, 10, {10, 0, 310, 250}},
      {SetTop, 20, {10, 20, 310, 270}},
      {SetWidth, 200, {10, 20, 210, 270}},
      {SetHeight, 150, {10, 20, 210, 170}},
  };
  for (const Step& step : steps) {
    step.set(form, step.value);
    const RECT rect = WindowRect(form.Handle);
    EXPECT_EQ(rect.left, step.expected.left);
    EXPECT_EQ(rect.top, step.expected.top);
    EXPECT_EQ(rect.right, step.expected.right);
    EXPECT_EQ(rect.bottom, step.expected.bottom);
  }
}

// What each setter and operation asks of Win32 once the record has a window.
TEST_F(WindowPropertiesTest, SettersAndOperationsWithAWindowMakeTheirCalls) {
  TForm form;
  SetParent(form, nullptr);
  const HWND h = form.Handle;
  constexpr UINT kStyleFlags = 0x237;  // no size, move, z-order or activation; frame changed
  // Both new values must differ from the stored ones, since a setter given the stored value makes
  // no call.
  const DWORD style = form.Style ^ WS_MAXIMIZEBOX;
  const DWORD exStyle = form.ExStyle | WS_EX_TOOLWINDOW;
  struct Case {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> calls;
  };
  // The cases share one form and run in this order: Height expects the 10 that Left stored, so
  // moving or dropping a case changes what later ones must expect.
  const Case cases[] = {
      {"Left", [&] { SetLeft(form, 10); }, {TracedCall("MoveWindow", h, 10, 0, 300, 250, 1)}},
      {"Height", [&] { SetHeight(form, 90); }, {TracedCall("MoveWindow", h, 10, 0, 300, 90, 1)}},
      {"Style of a hidden window",
       [&] { SetStyle(form, style); },
       {TracedCall("SetWindowLongA", h, GWL_STYLE, static_cast<LONG>(style)),
        TracedCall("SetWindowPos", h, nullptr, 0, 0, 0, 0, kStyleFlags),
        TracedCall("RedrawWindow", h, 0, 0, 0, 0, nullptr, RDW_INVALIDATE | RDW_ERASE)}},
      {"ExStyle of a shown window",
       [&] {
         // A nonzero stored Visible adds SWP_SHOWWINDOW to the flags, as the previous case shows
         // by its absence. The field is put back to 0 so that the remaining cases start from a
         // hidden form again.
         form.Visible = -1;  // the stored value decides, not the window
         SetExStyle(form, exStyle);
         form.Visible = 0;
       },
       {TracedCall("SetWindowLongA", h, GWL_EXSTYLE, static_cast<LONG>(exStyle)),
        TracedCall("SetWindowPos", h, nullptr, 0, 0, 0, 0, kStyleFlags | SWP_SHOWWINDOW),
        TracedCall("RedrawWindow", h, 0, 0, 0, 0, nullptr, RDW_INVALIDATE | RDW_ERASE)}},
      {"Caption", [&] { SetCaption(form, "text"); }, {TracedCall("SetWindowTextA", h, "text")}},
      {"Enabled", [&] { SetEnabled(form, FALSE); }, {TracedCall("EnableWindow", h, 0)}},
      {"Visible", [&] { SetVisible(form, FALSE); }, {TracedCall("ShowWindow", h, SW_HIDE)}},
      {"Color",
       [&] { SetColor(form, 0x00102030); },
       {TracedCall("InvalidateRect", h, 0, 0, 0, 0, 1)}},
      {"Invalidate", [&] { Invalidate(form); }, {TracedCall("InvalidateRect", h, 0, 0, 0, 0, 1)}},
      {"Repaint",
       [&] { Repaint(form); },
       {TracedCall("RedrawWindow", h, 0, 0, 0, 0, nullptr, RDW_INVALIDATE | RDW_ERASE),
        TracedCall("UpdateWindow", h)}},
      {"Update", [&] { Update(form); }, {TracedCall("UpdateWindow", h)}},
      {"SetFocus", [&] { SetFocus(form); }, {TracedCall("SetFocus", h)}},
      {"BringToFront", [&] { BringToFront(form); }, {TracedCall("BringWindowToTop", h)}},
      {"MouseBlocked", [&] { SetMouseBlocked(form, TRUE); }, {}},
  };
  for (const Case& c : cases) {
    testing::StartJournal();
    c.action();
    // The whole list is compared, so an additional call or a different order fails as well. For
    // MouseBlocked the list is empty, as the setter makes no window call.
    EXPECT_EQ(DirectCalls(), c.calls) << c.name;
  }
}

// The move goes straight to Win32, past the setters. A getter that returned what a setter or the
// constructor last stored would still say 0, 0, 300 and 250.
TEST_F(WindowPropertiesTest, GeometryIsKeptCurrentByPositionMessages) {
  TForm form;
  SetParent(form, nullptr);
  ::MoveWindow(form.Handle, 30, 40, 320, 200, TRUE);
  EXPECT_EQ(Left(form), 30);
  EXPECT_EQ(Top(form), 40);
  EXPECT_EQ(Width(form), 320);
  EXPECT_EQ(Height(form), 200);
}

TEST_F(WindowPropertiesTest, VisibleOfAChildUnderAHiddenParentReadsFalse) {
  TForm form;
  SetParent(form, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  // The field starts from the child's own style, while Visible() also takes the hidden parent into
  // account. Reading has a side effect: it writes 0 into the field, and a later read finds the
  // child visible once the form is shown. The field and the getter can therefore disagree until
  // the getter is called.
  EXPECT_EQ(child.Visible, -1);
  EXPECT_FALSE(Visible(child));
  EXPECT_EQ(child.Visible, 0);
  SetVisible(form, TRUE);
  EXPECT_TRUE(Visible(child));
}

TEST_F(WindowPropertiesTest, ValuesWithoutAWindow) {
  TWindow window(kPlainClassName, "", "", 0, 0, 20, 20, 0, 0, nullptr);
  // A record without a brush also answers 0, the value of black, so the result alone does not tell
  // the two apart.
  EXPECT_EQ(Color(window), 0u);
  EXPECT_EQ(ClientWidth(window), 0);
  EXPECT_EQ(ClientHeight(window), 0);
  POINT point{5, 6};
  ClientToScreen(window, point);
  ScreenToClient(window, point);
  EXPECT_EQ(point.x, 5);
  EXPECT_EQ(point.y, 6);
  // None of these operations may touch Win32 or send a message while Handle is null. SetCaption
  // still stores its text, which the getter then returns from the record.
  testing::StartJournal();
  SetFocus(window);
  Invalidate(window);
  Repaint(window);
  Update(window);
  BringToFront(window);
  PlaceAfterSibling(window);
  SetCaption(window, "stored");
  EXPECT_TRUE(testing::JournalEntries().empty());
  EXPECT_EQ(Caption(window), "stored");
}

TEST_F(WindowPropertiesTest, ClientSizeWithoutAWindowIsTheLastOneRead) {
  TWindow window(kPlainClassName, "", "", 0, 0, 120, 80, WS_POPUP, 0, nullptr);
  CreateHandle(window);
  // A plain WS_POPUP window has no border or caption, so its client area is as large as the
  // window, 120 by 80. The same numbers come back after DestroyHandle, so a nonzero client size
  // does not prove that a window exists.
  EXPECT_EQ(ClientWidth(window), 120);
  EXPECT_EQ(ClientHeight(window), 80);
  DestroyHandle(window);
  EXPECT_EQ(ClientWidth(window), 120);
  EXPECT_EQ(ClientHeight(window), 80);
}

TEST_F(WindowPropertiesTest, CaptionGetterReadsTheWindowText) {
  TWindow window(kPlainClassName, "", "first", 0, 0, 20, 20, WS_POPUP, 0, nullptr);
  CreateHandle(window);
  ::SetWindowTextA(window.Handle, "changed outside");
  EXPECT_EQ(Caption(window), "changed outside");
  // Checked after the getter, because it is the getter's call that copies the window's text into
  // the field.
  EXPECT_EQ(window.Caption, "changed outside");
}

// The brush setter hands the record a brush and lets go of none; the colour setter deletes
// whatever the record holds, also a brush handed over through the setter.
TEST_F(WindowPropertiesTest, BrushSetterKeepsThePreviousBrushAndColorDeletesAnyBrush) {
  TForm form;
  // Kept here because the setter drops the record's reference without deleting the brush; from
  // then on the test owns it and deletes it at the end.
  const HBRUSH constructed = form.BackgroundBrush;
  const HBRUSH given = ::CreateSolidBrush(0x00445566);
  SetBackgroundBrush(form, given);
  LOGBRUSH brush{};
  EXPECT_NE(::GetObjectA(constructed, sizeof(LOGBRUSH), &brush), 0);
  EXPECT_EQ(Color(form), 0x00445566u);
  SetColor(form, 0x00778899);
  // GetObjectA answers 0 for a deleted brush. Once handed over, a brush lives only until the next
  // SetColor, so it must not be shared with another user that outlives that call.
  EXPECT_EQ(::GetObjectA(given, sizeof(LOGBRUSH), &brush), 0);
  ::DeleteObject(constructed);
}

TEST_F(WindowPropertiesTest, ColorReplacesTheBackgroundBrush) {
  TForm form;
  const HBRUSH before = form.BackgroundBrush;
  SetColor(form, 0x00123456);
  EXPECT_EQ(Color(form), 0x00123456u);
  EXPECT_NE(form.BackgroundBrush, before);
  LOGBRUSH dead{};
  EXPECT_EQ(::GetObjectA(before, sizeof(LOGBRUSH), &dead), 0);
}

TEST_F(WindowPropertiesTest, MouseBlockedReachesEveryDescendant) {
  TWindow root(kPlainClassName, "", "", 0, 0, 20, 20, 0, 0, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 20, 20, 0, 0, nullptr);
  TWindow grandchild(kPlainClassName, "", "", 0, 0, 20, 20, 0, 0, nullptr);
  // AddChild links the records alone, with no window involved. The root knows the grandchild only
  // through child, so the flag has to be passed down level by level, both when it is set and when
  // it is cleared.
  AddChild(root, &child);
  AddChild(child, &grandchild);
  SetMouseBlocked(root, TRUE);
  EXPECT_TRUE(child.MouseBlocked);
  EXPECT_TRUE(grandchild.MouseBlocked);
  SetMouseBlocked(root, FALSE);
  EXPECT_FALSE(grandchild.MouseBlocked);
}

TEST_F(WindowPropertiesTest, PlaceAfterSiblingRightAfterBringToFrontNamesTheWindowItself) {
  TForm form;
  SetParent(form, nullptr);
  TWindow first(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  TWindow second(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(first, &form);
  SetParent(second, &form);
  BringToFront(second);
  // Bringing the window to the front changes the z-order of the windows but not the order of the
  // records: second is still entry 1, after first, although it is now the topmost child.
  EXPECT_EQ(second.SiblingIndex, 1);
  EXPECT_EQ(::GetWindow(form.Handle, GW_CHILD), second.Handle);
  // The entry at SiblingIndex is the window itself, so nothing moves.
  EXPECT_EQ(ChildAt(form, second.SiblingIndex), &second);
  testing::StartJournal();
  PlaceAfterSibling(second);
  EXPECT_EQ(DirectCalls(), (std::vector<std::string>{TracedCall("SetWindowPos", second.Handle,
                                                                second.Handle, 0, 0, 0, 0, 0x43)}));
  EXPECT_EQ(::GetWindow(form.Handle, GW_CHILD), second.Handle);
}

TEST_F(WindowPropertiesTest, PlaceAfterSiblingNeedsAnEntryPastTheFirst) {
  TForm form;
  SetParent(form, nullptr);
  TWindow first(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  TWindow second(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  TWindow third(kPlainClassName, "", "", 0, 0, 20, 20, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(first, &form);
  SetParent(second, &form);
  SetParent(third, &form);
  struct Case {
    std::int32_t siblingIndex;
    const TWindow* after;  // none: no call
  };
  // With three children, only entries 1 and 2 lead to a call. Entry 0 and negative values are
  // refused, and 3 equals ChildCount, one past the last entry.
  const Case cases[] = {{0, nullptr}, {-1, nullptr}, {3, nullptr}, {1, &second}, {2, &third}};
  for (const Case& c : cases) {
    // Only the field is changed; the children stay in their order, so 1 still names second and 2
    // still names third.
    first.SiblingIndex = c.siblingIndex;
    testing::StartJournal();
    PlaceAfterSibling(first);
    std::vector<std::string> expected;
    if (c.after) {
      expected.push_back(
          TracedCall("SetWindowPos", first.Handle, c.after->Handle, 0, 0, 0, 0, 0x43));
    }
    EXPECT_EQ(DirectCalls(), expected) << c.siblingIndex;
  }
  // The last case put first behind third, so the next window down from third is first. This check
  // depends on that case staying last.
  EXPECT_EQ(::GetWindow(third.Handle, GW_HWNDNEXT), first.Handle);
}

}  // namespace
}  // namespace quenkar
