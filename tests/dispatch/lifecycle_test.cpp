// The lifecycle messages of a form other than closing: creation, system commands, showing,
// painting, the cursor, cancel mode and activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/application.h"
#include "dispatch/form_dispatcher.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using JournalEntry = testing::JournalEntry;
using LifecycleTest = ToolkitTest;

// Copies out the journalled messages that match both the window and the message number, in journal
// order. Because they are copies, a result stays usable after the journal is restarted, and an
// empty one means that no such message was recorded.
std::vector<JournalEntry> MessagesTo(HWND window, UINT message) {
  std::vector<JournalEntry> found;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == JournalEntry::Kind::Message && entry.hwnd == window &&
        entry.message == message) {
      found.push_back(entry);
    }
  }
  return found;
}

// The handler runs inside window creation, so it sees the half-way state: the window's extra bytes
// at offset 0 must already hold the form's address, and Application.CreatingObject must already be
// null again.
TEST_F(LifecycleTest, CreationLinksTheRecordBeforeOnCreate) {
  TForm form;
  bool linkedAtCreate = false;
  // Assigned before SetParent, because that call creates the window and so fires OnCreate.
  form.OnCreate = [&](TForm& f) {
    linkedAtCreate = ::GetWindowLongPtrA(f.Handle, 0) == reinterpret_cast<LONG_PTR>(&f) &&
                     Application.CreatingObject == nullptr;
  };
  SetParent(form, nullptr);
  EXPECT_TRUE(linkedAtCreate);
  EXPECT_EQ(::SendMessageA(form.Handle, WM_GETICON, ICON_BIG, 0),
            reinterpret_cast<LRESULT>(form.Icon.Handle));
}

// A fresh form per case keeps the state left by one command from satisfying the next. For the
// double-click case SC_MAXIMIZE is 0xF030, so 0xF032 is sent; masking with 0xFFF0 gives 0xF030
// again, and the same state is expected.
TEST_F(LifecycleTest, SystemCommandsRecordTheWindowState) {
  struct Case {
    WPARAM command;
    std::int32_t state;
  };
  // The low four bits are the system's own: a caption double-click maximises with one set.
  for (const Case& c : {Case{SC_MAXIMIZE, 3}, Case{SC_MAXIMIZE | 2, 3}, Case{SC_MINIMIZE, 6},
                        Case{SC_RESTORE, 9}}) {
    TForm form;
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    ::SendMessageA(form.Handle, WM_SYSCOMMAND, c.command, 0);
    EXPECT_EQ(form.WindowState, c.state) << std::hex << c.command;
  }
}

TEST_F(LifecycleTest, ShowingAppliesTheLayeredAlphaEveryTime) {
  // A layered window's alpha is one byte. 254 fits and comes back unchanged; 0x1FF is 511, whose
  // low eight bits are 255.
  for (const std::int32_t value : {254, 0x1FF}) {
    TForm form;
    SetParent(form, nullptr);
    SetAlphaBlend(form, TRUE);
    SetAlphaBlendValue(form, value);
    int shows = 0;
    form.OnShow = [&](TForm&) { ++shows; };
    SetVisible(form, TRUE);
    EXPECT_EQ(form.WindowState, SW_SHOW);
    BYTE alpha = 0;
    DWORD flags = 0;
    // This call fails on a window without layered attributes, so it also shows that they were
    // applied. It has to succeed before alpha and flags mean anything.
    ASSERT_TRUE(::GetLayeredWindowAttributes(form.Handle, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, value & 0xFF);
    EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
    EXPECT_EQ(shows, 1);
  }
}

// With no OnPaint assigned, WM_PAINT must still validate the window. An update region left behind
// would make the system produce WM_PAINT again and again.
TEST_F(LifecycleTest, PaintPreparesTheContextEvenWithoutAHandler) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  ::UpdateWindow(form.Handle);
  RECT update{};
  // FALSE means that the update region is empty, so the paint has been completed.
  EXPECT_FALSE(::GetUpdateRect(form.Handle, &update, FALSE));
  MSG message{};
  // WM_PAINT is generated on demand while an update region exists, so peeking without removing is
  // a second check of the same rule.
  EXPECT_FALSE(::PeekMessageA(&message, form.Handle, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(LifecycleTest, PaintHandlerGetsTheFontColoursAndBackground) {
  TForm form;
  // A COLORREF is laid out as 0x00BBGGRR, so this is red 0x60, green 0x40, blue 0x20. The three
  // bytes differ, so swapping red and blue would give 0x00604020 and fail the comparison.
  SetColor(form, 0x00204060);
  SetColor(form.Font, 0x00ABCDEF);
  COLORREF text = 0;
  COLORREF back = 0;
  int mode = 0;
  HGDIOBJ font = nullptr;
  // The values are copied out while the handler runs, as the device context belongs to that paint.
  // UpdateWindow sends WM_PAINT directly, so they are filled in before the expectations below.
  form.OnPaint = [&](TForm&, HDC dc) {
    text = ::GetTextColor(dc);
    back = ::GetBkColor(dc);
    mode = ::GetBkMode(dc);
    font = ::GetCurrentObject(dc, OBJ_FONT);
  };
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  ::UpdateWindow(form.Handle);
  EXPECT_EQ(text, 0x00ABCDEFu);
  EXPECT_EQ(back, 0x00204060u);
  EXPECT_EQ(mode, OPAQUE);
  EXPECT_EQ(font, form.Font.Handle);
}

TEST_F(LifecycleTest, SetCursorOverTheClientAreaOnly) {
  TForm form;
  SetParent(form, nullptr);
  // WM_SETCURSOR carries the window under the pointer in wParam, so a real child handle is needed
  // to tell the two cases apart. The cursor is cleared before each message so that an earlier
  // result cannot pass for a new one.
  TWindow child(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  HCURSOR cross = ::LoadCursorA(nullptr, IDC_CROSS);
  SetHandle(form.Cursor, cross);
  ::SetCursor(nullptr);
  ::SendMessageA(form.Handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(::GetCursor(), cross);
  // Over a child the form's cursor is not used.
  ::SetCursor(nullptr);
  ::SendMessageA(form.Handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(child.Handle),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(::GetCursor(), cross);
}

TEST_F(LifecycleTest, MenuLoopAndCancelMode) {
  TForm form;
  SetParent(form, nullptr);
  // Stands for a window that is not the form and holds the mouse capture; cancel mode on the form
  // must leave that capture alone.
  TWindow other(kPlainClassName, "", "", 0, 0, 10, 10, WS_POPUP, 0, nullptr);
  CreateHandle(other);
  EXPECT_EQ(::SendMessageA(form.Handle, WM_ENTERMENULOOP, 0, 0), 0);

  ::SetCapture(other.Handle);
  // Restarted just before the message, so that the lookup below concerns what WM_CANCELMODE
  // caused.
  testing::StartJournal();
  ::SendMessageA(form.Handle, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(MessagesTo(form.Handle, WM_LBUTTONUP).empty());
  EXPECT_EQ(::GetCapture(), other.Handle);

  ::SetCapture(form.Handle);
  testing::StartJournal();
  ::SendMessageA(form.Handle, WM_CANCELMODE, 0, 0);
  const auto releases = MessagesTo(form.Handle, WM_LBUTTONUP);
  ASSERT_EQ(releases.size(), 1u);
  // All bits set: both 16-bit coordinates read as -1, a point outside the client area, so the
  // release does not land on the form.
  EXPECT_EQ(releases[0].lParam, -1);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(LifecycleTest, MenuLoopAndCaptionPressCancelTheChildrensModes) {
  TForm form;
  SetParent(form, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(child, &form);
  // HTNOWHERE is 0, so for WM_ENTERMENULOOP the same wParam reads as FALSE, a menu that is not a
  // shortcut menu. Restarting the journal gives each message its own count of one.
  for (const UINT message : {WM_ENTERMENULOOP, WM_NCLBUTTONDOWN}) {
    testing::StartJournal();
    // HTNOWHERE: default processing of the press has nothing to track.
    ::SendMessageA(form.Handle, message, HTNOWHERE, 0);
    EXPECT_EQ(MessagesTo(child.Handle, WM_CANCELMODE).size(), 1u) << std::hex << message;
  }
}

TEST_F(LifecycleTest, ActivationFocusesTheActiveControlAndFiresTheSlots) {
  std::vector<std::string> slots;
  TForm form;
  SetParent(form, nullptr);
  TWindow control(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(control, &form);
  // Set before the form is shown, since showing activates it and the focus is expected to go to
  // this control at that moment.
  form.ActiveControl = &control;
  form.OnActivate = [&](TForm&) { slots.push_back("activate"); };
  form.OnDeactivate = [&](TForm&) { slots.push_back("deactivate"); };
  SetVisible(form, TRUE);
  EXPECT_EQ(::GetFocus(), control.Handle);
  ::SendMessageA(form.Handle, WM_ACTIVATE, WA_INACTIVE, 0);
  // Comparing the whole list checks order and count together: "activate" came from showing the
  // form, "deactivate" from the message just sent.
  EXPECT_EQ(slots, (std::vector<std::string>{"activate", "deactivate"}));
}

TEST_F(LifecycleTest, ResizeRealignsThenFiresOnResize) {
  TForm form;
  SetParent(form, nullptr);
  // It starts 10 wide, so a match with the client width can come only from realigning.
  TWindow docked(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  docked.Align = 5;
  SetParent(docked, &form);
  SetVisible(form, TRUE);  // hidden children take no space
  std::int32_t widthSeen = 0;
  // Records the width as it stands when the handler runs. If OnResize fired before the
  // realignment, the old width would be seen here, even though the final check on docked.Width
  // would still pass.
  form.OnResize = [&](TForm&) { widthSeen = docked.Width; };
  SetWidth(form, 400);
  EXPECT_EQ(widthSeen, ClientWidth(form));
  EXPECT_EQ(docked.Width, ClientWidth(form));
}

}  // namespace
}  // namespace quenkar
