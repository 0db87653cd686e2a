// Each created window's tooltip control, its hint, and attaching a record to an existing window.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/toolkit_test.h"
#include "window/attach_handle.h"
#include "window/create_handle.h"
#include "window/tooltips.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using TooltipsTest = ToolkitTest;

void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// Lets the layer's virtual clock run, delivering what falls due.
void Wait(DWORD milliseconds) {
  Pump();
  testing::AdvanceClock(milliseconds);
  Pump();
}

POINT ScreenPointIn(HWND window, POINT client = {5, 5}) {
  ::ClientToScreen(window, &client);
  return client;
}

struct RegisteredTool {
  bool found = false;
  HWND hwnd = nullptr;
  std::string text;
};

RegisteredTool ToolOf(const TWindow& window) {
  std::vector<char> buffer(1024, '\0');
  TOOLINFOA query{};
  query.cbSize = offsetof(TOOLINFOA, lpReserved);
  query.hwnd = window.ToolInfo.hwnd;
  query.uId = reinterpret_cast<UINT_PTR>(window.Handle);
  query.lpszText = buffer.data();
  RegisteredTool tool;
  tool.found = ::SendMessageA(window.TooltipHandle, TTM_GETTOOLINFOA, 0,
                              reinterpret_cast<LPARAM>(&query)) != 0;
  tool.hwnd = query.hwnd;
  tool.text = buffer.data();
  return tool;
}

TEST_F(TooltipsTest, TopLevelFormRegistersWithoutAToolWindow) {
  TForm form;
  SetHint(form, "before creation");
  SetParent(form, nullptr);
  ASSERT_TRUE(::IsWindow(form.TooltipHandle));
  EXPECT_EQ(form.ToolInfo.hwnd, nullptr);
  EXPECT_EQ(form.ToolInfo.uFlags, static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
  const RegisteredTool tool = ToolOf(form);
  EXPECT_TRUE(tool.found);
  EXPECT_EQ(tool.text, "before creation");
}

TEST_F(TooltipsTest, ChildToolNamesItsParent) {
  TForm form;
  SetParent(form, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  EXPECT_EQ(child.ToolInfo.hwnd, form.Handle);
  EXPECT_TRUE(ToolOf(child).found);
}

// The control writes the registered text through the description's pointer before the new text
// is registered; growing and shrinking hints must never overrun that buffer. Between hints the
// record's own description still addresses room for the registered text.
TEST_F(TooltipsTest, HintUpdatesTheRegisteredToolInEveryLength) {
  TForm form;
  SetHint(form, "before creation");
  SetParent(form, nullptr);
  for (const std::string& hint : {std::string(300, 'x'), std::string("s"), std::string(),
                                  std::string(1000, 'y'), std::string("done")}) {
    SetHint(form, hint);
    EXPECT_EQ(Hint(form), hint);
    EXPECT_EQ(ToolOf(form).text, hint.substr(0, 1023));
    ASSERT_TRUE(::SendMessageA(form.TooltipHandle, TTM_GETTOOLINFOA, 0,
                               reinterpret_cast<LPARAM>(&form.ToolInfo)));
    EXPECT_EQ(std::string(form.ToolInfo.lpszText), hint);
  }
}

// The tool survives re-creation under the new window handle, in a new control; a child's old
// control belongs to the form, so it is the toolkit that destroys it.
TEST_F(TooltipsTest, RecreatedChildRegistersItsHintWithANewControl) {
  TForm form;
  SetParent(form, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  SetHint(child, "child hint");
  const HWND oldTooltip = child.TooltipHandle;
  RecreateHandle(child);
  EXPECT_FALSE(::IsWindow(oldTooltip));
  ASSERT_TRUE(::IsWindow(child.TooltipHandle));
  EXPECT_EQ(child.ToolInfo.uId, reinterpret_cast<UINT_PTR>(child.Handle));
  const RegisteredTool tool = ToolOf(child);
  EXPECT_TRUE(tool.found);
  EXPECT_EQ(tool.hwnd, form.Handle);
  EXPECT_EQ(tool.text, "child hint");
}

// A window whose ShowHint was never assigned shows its tip after the hover delay; ShowHint false
// takes it away and keeps it away, true brings it back; a new hint changes the tip on show.
TEST_F(TooltipsTest, HintShowsWhenThePointerRestsOnTheWindow) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  TWindow child(kPlainClassName, "", "", 10, 10, 80, 30, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  SetHint(child, "Short");
  const POINT inChild = ScreenPointIn(child.Handle);
  const POINT outside = ScreenPointIn(form.Handle, {150, 100});

  testing::MoveMouse(inChild);
  Wait(500);
  ASSERT_TRUE(::IsWindowVisible(child.TooltipHandle));
  RECT shortTip{};
  ::GetWindowRect(child.TooltipHandle, &shortTip);
  SetHint(child, "A much longer hint than before");
  RECT longTip{};
  ::GetWindowRect(child.TooltipHandle, &longTip);
  EXPECT_GT(longTip.right - longTip.left, shortTip.right - shortTip.left);

  SetShowHint(child, FALSE);
  EXPECT_FALSE(::IsWindowVisible(child.TooltipHandle));
  testing::MoveMouse(outside);
  Wait(200);
  testing::MoveMouse(inChild);
  Wait(1000);
  EXPECT_FALSE(::IsWindowVisible(child.TooltipHandle));

  SetShowHint(child, TRUE);
  testing::MoveMouse(outside);
  Wait(200);
  testing::MoveMouse(inChild);
  Wait(500);
  EXPECT_TRUE(::IsWindowVisible(child.TooltipHandle));
}

// An empty hint shows no tip at all.
TEST_F(TooltipsTest, EmptyHintShowsNothing) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  testing::MoveMouse(ScreenPointIn(form.Handle));
  Wait(1000);
  EXPECT_FALSE(::IsWindowVisible(form.TooltipHandle));
}

TEST_F(TooltipsTest, ShowHintSwitchesTheControl) {
  TForm form;
  SetParent(form, nullptr);
  testing::StartJournal();
  SetShowHint(form, FALSE);
  SetShowHint(form, TRUE);
  std::vector<WPARAM> switches;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == testing::JournalEntry::Kind::Message && entry.message == TTM_ACTIVATE &&
        entry.hwnd == form.TooltipHandle) {
      switches.push_back(entry.wParam);
    }
  }
  EXPECT_EQ(switches, (std::vector<WPARAM>{0, 1}));
}

TEST_F(TooltipsTest, AttachHandleMirrorsAnExistingWindow) {
  TForm form;
  SetParent(form, nullptr);
  HWND existing = ::CreateWindowExA(0, kPlainClassName, "  word  ", WS_CHILD | WS_VISIBLE, 12, 34,
                                    56, 78, form.Handle, reinterpret_cast<HMENU>(42),
                                    ::GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(existing, nullptr);
  TWindow record("Other", "Base", "caption", 1, 2, 3, 4, 0, 0, nullptr);
  SetColor(record, 0x00112233);
  AttachHandle(record, existing);
  EXPECT_EQ(record.Handle, existing);
  EXPECT_EQ(record.ClassName, kPlainClassName);
  EXPECT_EQ(record.BaseClassName, "");
  EXPECT_EQ(record.Caption, "word");
  EXPECT_EQ(record.ID, 42);
  EXPECT_NE(record.Style & WS_CHILD, 0u);
  // In the parent's client coordinates, where MoveWindow takes them for a child.
  EXPECT_EQ(record.Left, 12);
  EXPECT_EQ(record.Top, 34);
  EXPECT_EQ(record.Width, 56);
  EXPECT_EQ(record.Height, 78);
  EXPECT_TRUE(record.Enabled);
  EXPECT_FALSE(record.Visible);  // the form is hidden
  EXPECT_EQ(record.BackgroundBrush, nullptr);
  EXPECT_EQ(record.TooltipHandle, nullptr);
  record.Handle = nullptr;  // the form destroys its child
}

// Left and Top are held in the coordinates MoveWindow takes for the window: the parent's client
// area for a child, the screen for a top-level window, also one with an owner. Handing them back
// to the record's own setters leaves the window where it was.
TEST_F(TooltipsTest, AttachHandleKeepsTheCornerWhereMoveWindowPutsIt) {
  TForm form;
  SetLeft(form, 100);
  SetTop(form, 80);
  SetParent(form, nullptr);
  struct Case {
    const char* name;
    DWORD style;
    HWND parent;
    POINT corner;
  };
  const Case cases[] = {
      {"child", WS_CHILD | WS_VISIBLE, form.Handle, {12, 34}},
      {"top-level", WS_OVERLAPPEDWINDOW, nullptr, {40, 50}},
      {"owned pop-up", WS_POPUP | WS_CAPTION, form.Handle, {60, 70}},
  };
  for (const Case& c : cases) {
    HWND existing = ::CreateWindowExA(0, kPlainClassName, "", c.style, c.corner.x, c.corner.y, 56,
                                      78, c.parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(existing, nullptr) << c.name;
    RECT before{};
    ::GetWindowRect(existing, &before);
    TWindow record("", "", "", 0, 0, 0, 0, 0, 0, nullptr);
    AttachHandle(record, existing);
    EXPECT_EQ(record.Left, c.corner.x) << c.name;
    EXPECT_EQ(record.Top, c.corner.y) << c.name;
    SetLeft(record, Left(record));
    RECT after{};
    ::GetWindowRect(existing, &after);
    EXPECT_EQ(after.left, before.left) << c.name;
    EXPECT_EQ(after.top, before.top) << c.name;
  }
}

TEST_F(TooltipsTest, AttachHandleWithNullLeavesAnEmptyRecord) {
  TWindow record("Other", "Base", "caption", 1, 2, 3, 4, WS_VISIBLE, 0, nullptr);
  AttachHandle(record, nullptr);
  EXPECT_EQ(record.ClassName, "");
  EXPECT_EQ(record.Caption, "");
  EXPECT_EQ(record.Width, 0);
  EXPECT_EQ(record.Enabled, 0);
  EXPECT_EQ(record.Visible, 0);
}

}  // namespace
}  // namespace quenkar
