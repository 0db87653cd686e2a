// Creating a record's window: the hand-over through CreatingObject, identifiers, the parent
// setter and the window procedure's filters.
#include <gtest/gtest.h>

#include "application/application.h"
#include "dispatch/private_messages.h"
#include "tests/support/toolkit_test.h"
#include "window/alignment.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using CreateHandleTest = ToolkitTest;

// Builds a record that names its parent but is neither listed there nor given a window; SetParent
// does both later. The result is constructed directly in the caller's variable, so the address
// that ends up in the parent's list is the final one.
TWindow ChildOf(TWindow& parent) {
  return TWindow(kPlainClassName, "", "", 0, 0, 20, 10, WS_CHILD | WS_VISIBLE, 0, &parent);
}

TEST_F(CreateHandleTest, EmptyClassNameGetsNoWindowAndLeavesTheSlotAlone) {
  TForm marker;
  // The marker makes a write visible: had CreateHandle set the slot and cleared it again, the slot
  // would be null here and not the marker.
  Application.CreatingObject = &marker;
  TWindow window("", "", "", 0, 0, 10, 10, 0, 0, nullptr);
  CreateHandle(window);
  EXPECT_EQ(window.Handle, nullptr);
  EXPECT_EQ(Application.CreatingObject, &marker);
  // Application outlives this test while the marker does not, so the pointer must not stay behind.
  Application.CreatingObject = nullptr;
}

TEST_F(CreateHandleTest, CreatingObjectIsNoneAfterEveryKindOfCreation) {
  TForm form;
  // A null parent still creates the form's window; this is how the tests in this file bring a form
  // to life.
  SetParent(form, nullptr);
  ASSERT_NE(form.Handle, nullptr);
  EXPECT_EQ(Application.CreatingObject, nullptr);

  struct Case {
    const char* className;
    bool created;
  };
  // The second class is not registered, so Windows refuses to create the window. The slot must be
  // cleared on that path too, or the next window created would be tied to the wrong record.
  for (const Case& c : {Case{kPlainClassName, true}, Case{"NoSuchClassAnywhere", false}}) {
    TWindow window(c.className, "", "", 0, 0, 10, 10, WS_POPUP, 0, nullptr);
    CreateHandle(window);
    EXPECT_EQ(window.Handle != nullptr, c.created) << c.className;
    EXPECT_EQ(Application.CreatingObject, nullptr) << c.className;
  }
}

// A control of another class that asks its parent to close while it is being created: the
// parent's message must reach the parent's record, not the control's.
TEST_F(CreateHandleTest, ParentFindsItsOwnRecordWhileAControlIsCreated) {
  WNDCLASSEXA eager{};
  eager.cbSize = sizeof(WNDCLASSEXA);
  eager.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // WM_CREATE arrives while the control's creation call is still running, and SendMessage does
    // not return before the parent has handled WM_CLOSE. The form's procedure therefore runs in
    // the middle of another record's creation.
    if (m == WM_CREATE) ::SendMessageA(::GetParent(h), WM_CLOSE, 0, 0);
    return ::DefWindowProcA(h, m, w, l);
  };
  eager.hInstance = ::GetModuleHandleA(nullptr);
  eager.lpszClassName = "QuenkarTestEager";
  ASSERT_NE(::RegisterClassExA(&eager), 0);

  TForm form;
  SetParent(form, nullptr);
  TForm* asked = nullptr;
  // Keeps the address of the record the event was raised for, so the test can tell the form from
  // the control.
  form.OnClose = [&](TForm& f, std::int32_t& action) {
    asked = &f;
    action = 0;
  };
  TWindow control("QuenkarTestEager", "", "", 0, 0, 20, 10, WS_CHILD | WS_VISIBLE, 0, &form);
  SetParent(control, &form);
  ASSERT_NE(control.Handle, nullptr);
  EXPECT_EQ(asked, &form);
  EXPECT_EQ(Application.CreatingObject, nullptr);
}

TEST_F(CreateHandleTest, FormWindowIsLinkedToItsRecord) {
  TForm form;
  SetParent(form, nullptr);
  // The form class reserves exactly one pointer of extra bytes per window, and the record's
  // address is stored at offset 0. FormOfWindow must lead back to the same record.
  EXPECT_EQ(::GetClassLongA(form.Handle, GCL_CBWNDEXTRA), static_cast<DWORD>(sizeof(LONG_PTR)));
  EXPECT_EQ(::GetWindowLongPtrA(form.Handle, 0), reinterpret_cast<LONG_PTR>(&form));
  EXPECT_EQ(FormOfWindow(form.Handle), &form);
}

// Extra bytes mean something only for a window of the form class. For other windows, and for a
// null handle, the lookup has to answer null, because the value it would read is not a record
// pointer.
TEST_F(CreateHandleTest, RecordLookupTrustsOnlyFormWindows) {
  TForm form;
  SetParent(form, nullptr);
  TWindow plain(kPlainClassName, "", "", 0, 0, 10, 10, WS_POPUP, 0, nullptr);
  CreateHandle(plain);
  // The plain class has no extra bytes: the pointer-sized rule would read the owner word.
  EXPECT_EQ(RecordOfWindow(plain.Handle), nullptr);
  // The tooltip is owned by the form and has extra bytes of its own class, if any.
  EXPECT_EQ(RecordOfWindow(form.TooltipHandle), nullptr);
  EXPECT_EQ(RecordOfWindow(nullptr), nullptr);
}

TEST_F(CreateHandleTest, ControlIdentifiersCountFromTheParentsChildren) {
  TForm form;
  SetParent(form, nullptr);
  // A preset ID of zero is replaced by 1001 plus the number of children already listed in the
  // parent; a form without a parent gets plain 1001.
  EXPECT_EQ(form.ID, 1001);
  EXPECT_EQ(::GetWindowLongA(form.Handle, GWL_ID), 1001);

  TWindow first = ChildOf(form);
  TWindow second = ChildOf(form);
  TWindow preset = ChildOf(form);
  // A nonzero ID is kept. Being third in the list, this control would otherwise get 1003.
  preset.ID = 77;
  // Building the records did not list them, so the order of these calls decides the numbers: first
  // finds no children and gets 1001, second finds one and gets 1002.
  SetParent(first, &form);
  SetParent(second, &form);
  SetParent(preset, &form);
  EXPECT_EQ(first.ID, 1001);
  EXPECT_EQ(second.ID, 1002);
  EXPECT_EQ(preset.ID, 77);
  EXPECT_EQ(::GetWindowLongA(second.Handle, GWL_ID), 1002);
  EXPECT_EQ(::GetDlgItem(form.Handle, 77), preset.Handle);
}

TEST_F(CreateHandleTest, ParentSetterCreatesOnceAndListsOnce) {
  TForm form;
  SetParent(form, nullptr);
  TWindow child = ChildOf(form);
  SetParent(child, &form);
  ASSERT_NE(child.Handle, nullptr);
  const HWND created = child.Handle;
  // Repeating the call with the same parent must neither create a second window nor add a second
  // list entry.
  SetParent(child, &form);
  EXPECT_EQ(child.Handle, created);
  EXPECT_EQ(form.ChildCount, 1);
  EXPECT_EQ(ChildAt(form, 0), &child);
  EXPECT_EQ(::GetParent(child.Handle), form.Handle);
}

TEST_F(CreateHandleTest, ReparentingMovesTheChildBetweenLists) {
  TForm first;
  TForm second;
  SetParent(first, nullptr);
  SetParent(second, nullptr);
  TWindow child = ChildOf(first);
  SetParent(child, &first);
  // Four things have to agree after the move: the two lists, the parent Windows reports and the
  // stored ParentHandle.
  SetParent(child, &second);
  EXPECT_EQ(first.ChildCount, 0);
  EXPECT_EQ(second.ChildCount, 1);
  EXPECT_EQ(::GetParent(child.Handle), second.Handle);
  EXPECT_EQ(child.ParentHandle, second.Handle);

  // No parent: SetParent receives a null parent window.
  child.Style &= ~static_cast<DWORD>(WS_CHILD);
  ::SetWindowLongA(child.Handle, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
  // The Win32 call does not switch a window between child and pop-up style, so the stored style
  // and the live one were both changed beforehand. GetParent then has neither a parent nor an
  // owner to report.
  SetParent(child, nullptr);
  EXPECT_EQ(child.ParentHandle, nullptr);
  EXPECT_EQ(second.ChildCount, 0);
  EXPECT_EQ(::GetParent(child.Handle), nullptr);
}

// A form as its own parent, or as the child of its own child, is refused before anything
// happens: no window is created, no list or Parent link changes.
TEST_F(CreateHandleTest, ParentSetterRefusesTheWindowItselfAndItsDescendants) {
  TForm form;
  // The null handle afterwards shows that the check comes before the window is created, and not
  // just before the lists change.
  SetParent(form, &form);
  EXPECT_EQ(form.Handle, nullptr);
  EXPECT_EQ(form.Parent, nullptr);
  EXPECT_EQ(form.ChildCount, 0);

  SetParent(form, nullptr);
  TWindow child = ChildOf(form);
  SetParent(child, &form);
  TWindow grandchild = ChildOf(child);
  SetParent(grandchild, &child);
  ASSERT_NE(grandchild.Handle, nullptr);
  // Tries the direct child and then the one below it, so a check that looked at a single level
  // would fail. The child goes on listing its grandchild, hence 1, and the grandchild lists
  // nothing, hence 0.
  for (TWindow* below : {&child, &grandchild}) {
    SetParent(form, below);
    EXPECT_EQ(form.Parent, nullptr);
    EXPECT_EQ(::GetParent(form.Handle), nullptr);
    EXPECT_EQ(below->ChildCount, below == &child ? 1 : 0);
  }
  // The refusal keeps the existing link: the child still belongs to the form in the record and in
  // Windows.
  SetParent(child, &child);
  EXPECT_EQ(child.Parent, &form);
  EXPECT_EQ(::GetParent(child.Handle), form.Handle);
  EXPECT_EQ(form.ChildCount, 1);
}

TEST_F(CreateHandleTest, FormParentSetterAttachesTheMenus) {
  TForm form;
  SetParent(form, nullptr);
  // Attaching happens inside SetParent: the main menu becomes the window's menu bar, and both menu
  // records learn the form's handle.
  EXPECT_EQ(::GetMenu(form.Handle), form.Menu.Handle);
  EXPECT_EQ(form.Menu.Window, form.Handle);
  EXPECT_EQ(form.PopupMenu.Window, form.Handle);
}

TEST_F(CreateHandleTest, RecreateHandleGivesANewWindowAndTooltip) {
  TForm form;
  SetParent(form, nullptr);
  // The old handles are saved first, because RecreateHandle overwrites both fields. The record
  // stays the same, so the new window must lead back to it.
  const HWND oldWindow = form.Handle;
  const HWND oldTooltip = form.TooltipHandle;
  RecreateHandle(form);
  EXPECT_FALSE(::IsWindow(oldWindow));
  EXPECT_FALSE(::IsWindow(oldTooltip));
  EXPECT_TRUE(::IsWindow(form.Handle));
  EXPECT_TRUE(::IsWindow(form.TooltipHandle));
  EXPECT_EQ(FormOfWindow(form.Handle), &form);
}

TEST_F(CreateHandleTest, OnCreateRunsInsideTheParentSetterWithAHandle) {
  TForm form;
  HWND seen = nullptr;
  // The handler has to be set before SetParent, since the event is raised during that call. It
  // copies the handle as it is at that moment, which proves the field was already filled.
  form.OnCreate = [&](TForm& f) { seen = f.Handle; };
  SetParent(form, nullptr);
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(seen, form.Handle);
}

TEST_F(CreateHandleTest, IsMouseMessageCoversSetCursorAndTheMouseRange) {
  struct Case {
    UINT message;
    BOOL mouse;
  };
  // The cases sit at the edges. WM_CANCELMODE (0x1F) lies just below WM_SETCURSOR (0x20), and
  // 0x020E is the first value above WM_XBUTTONDBLCLK (0x020D), the end of the range that starts at
  // WM_MOUSEMOVE (0x0200). Mouse messages for the non-client area lie outside it.
  for (const Case& c :
       {Case{WM_SETCURSOR, TRUE}, Case{WM_MOUSEMOVE, TRUE}, Case{WM_LBUTTONDOWN, TRUE},
        Case{WM_MOUSEWHEEL, TRUE}, Case{WM_XBUTTONDBLCLK, TRUE}, Case{WM_CANCELMODE, FALSE},
        Case{0x020E, FALSE}, Case{WM_KEYDOWN, FALSE}, Case{WM_NCMOUSEMOVE, FALSE}}) {
    EXPECT_EQ(IsMouseMessage(c.message), c.mouse) << std::hex << c.message;
  }
}

TEST_F(CreateHandleTest, MouseBlockedSwallowsMouseMessagesOnly) {
  TForm form;
  SetParent(form, nullptr);
  int closes = 0;
  form.OnClose = [&](TForm&, std::int32_t& action) {
    ++closes;
    action = 0;
  };
  ::SetCursor(form.Cursor.Handle);
  // Packs the message as Windows would: the hit-test code goes in the low word, the mouse message
  // that caused it in the high word, and the window under the cursor in WPARAM.
  const LPARAM overClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  const WPARAM self = reinterpret_cast<WPARAM>(form.Handle);
  EXPECT_NE(::SendMessageA(form.Handle, WM_SETCURSOR, self, overClient), 0);

  SetMouseBlocked(form, TRUE);
  // The very same message now gives 0 because the form's procedure drops it, while WM_CLOSE after
  // it still raises the event once.
  EXPECT_EQ(::SendMessageA(form.Handle, WM_SETCURSOR, self, overClient), 0);
  ::SendMessageA(form.Handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(CreateHandleTest, FormWindowWithoutARecordReportsItAndIsNotCreated) {
  // Creates the window straight from the class, without a record waiting in CreatingObject, so the
  // form's procedure has nothing to link to.
  const HWND window = ::CreateWindowExA(0, kFormClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                        nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(window, nullptr);
  const auto& boxes = testing::MessageBoxLog();
  // Without this check an empty log would pass, as the loop below would compare nothing. The
  // number of boxes is left open; each one must have the same text, caption and flags.
  ASSERT_FALSE(boxes.empty());
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "Unlinked object.");
    EXPECT_EQ(box.caption, "TForm");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONERROR));
  }
}

TEST_F(CreateHandleTest, MdiClientCreationInAnyLetterCase) {
  struct Seen {
    HMENU menu = nullptr;
    UINT firstChild = 0;
  };
  // Static because the window procedure below must be a lambda without captures to convert to a
  // function pointer, so it cannot reach an ordinary local.
  static Seen seen;
  WNDCLASSEXA spy{};
  spy.cbSize = sizeof(WNDCLASSEXA);
  spy.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_NCCREATE) {
      // WM_NCCREATE carries the creation arguments. For a child window the menu field holds its
      // identifier. The cast of the extra parameter is valid only because the windows of this
      // class are created here with an MDI client base name.
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(l);
      seen.menu = create->hMenu;
      seen.firstChild =
          static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams)->idFirstChild;
    }
    return ::DefWindowProcA(h, m, w, l);
  };
  spy.hInstance = ::GetModuleHandleA(nullptr);
  spy.lpszClassName = "QuenkarTestMdiSpy";
  ASSERT_NE(::RegisterClassExA(&spy), 0);

  TForm form;
  SetParent(form, nullptr);
  for (const char* base : {"mdiclient", "MDIClient", "MDICLIENT"}) {
    // Cleared before each round, so values from the previous spelling cannot satisfy the checks.
    seen = Seen{};
    // The class is the spy, and only the base name says MDI client, so the special handling must
    // follow the base name and ignore its case.
    TWindow client("QuenkarTestMdiSpy", base, "", 0, 0, 50, 50, WS_CHILD, 0, &form);
    SetParent(client, &form);
    ASSERT_NE(client.Handle, nullptr) << base;
    // An MDI client gets this fixed identifier and not the counted 1001 that a form's first child
    // has otherwise. Its own MDI children are numbered from 0xFF00.
    EXPECT_EQ(seen.menu, reinterpret_cast<HMENU>(0xCAC)) << base;
    EXPECT_EQ(seen.firstChild, 0xFF00u) << base;
    RemoveChild(form, &client);
  }
}

}  // namespace
}  // namespace quenkar
