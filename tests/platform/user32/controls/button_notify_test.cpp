// Buttons repaint inside the call that changes them, asking their parent for colours then;
// BS_NOTIFY buttons report focus changes; BM_SETSTYLE changes the type only.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar {
namespace {

// Records what a parent window hears from its buttons, and compares that record with what each
// change should cause. Parent appends a string for every colour request and every command, so the
// vector shows which messages came and in what order. The fixture makes the parent and a second
// button, and Button adds the one under test and then clears the record. The tests pump no
// messages after a change, so whatever is recorded was sent inside the call. The vector is shared
// by all tests and has to be cleared before each observation.
std::vector<std::string> parentHeard;

// Colour requests are noted and then passed on to DefWindowProcA, which supplies the brush the
// button paints with.
LRESULT CALLBACK Parent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORBTN:
      parentHeard.push_back("ctlcolorbtn");
      break;
    case WM_CTLCOLORSTATIC:
      parentHeard.push_back("ctlcolorstatic");
      break;
    case WM_COMMAND:
      // The high word of wParam is the notification code: 6 is BN_SETFOCUS and 7 is BN_KILLFOCUS,
      // so gaining the focus is recorded as "command 6".
      parentHeard.push_back("command " + std::to_string(HIWORD(wParam)));
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ButtonNotify : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(test_support::RegisterTestClass({.name = "ButtonParent", .procedure = Parent}), 0);
    parent_ = CreateWindowExA(0, "ButtonParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                              200, nullptr, nullptr, nullptr, nullptr);
    // A push button without BS_NOTIFY, so when it takes the focus it repaints but sends no focus
    // command of its own.
    other_ = CreateWindowExA(0, "Button", "Other", WS_CHILD | WS_VISIBLE, 100, 10, 60, 20, parent_,
                             nullptr, nullptr, nullptr);
  }

  // Makes a button of the given style and dispatches everything that is waiting, its first paint
  // included. The record is cleared only after that, so the caller starts from a settled button
  // and an empty list.
  HWND Button(DWORD style) {
    // For a child window the menu argument carries the control identifier, here 5.
    HWND button = CreateWindowExA(0, "Button", "B", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 24,
                                  parent_, reinterpret_cast<HMENU>(INT_PTR{5}), nullptr, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    parentHeard.clear();
    return button;
  }

  HWND parent_ = nullptr;
  HWND other_ = nullptr;
};

TEST_F(ButtonNotify, ChangesRepaintDuringTheCall) {
  struct Case {
    const char* name;
    DWORD style;
    std::function<void(HWND button, HWND other)> change;
    std::vector<std::string> heard;
  };
  // Push buttons ask with WM_CTLCOLORBTN, check boxes and radio buttons with WM_CTLCOLORSTATIC.
  // Setting a state the button already has must cause no repaint, so that case expects an empty
  // list.
  const Case cases[] = {
      {"push BM_SETSTATE",
       BS_PUSHBUTTON,
       [](HWND b, HWND) { SendMessageA(b, BM_SETSTATE, 1, 0); },
       {"ctlcolorbtn"}},
      {"push BM_SETSTATE unchanged",
       BS_PUSHBUTTON,
       [](HWND b, HWND) { SendMessageA(b, BM_SETSTATE, 0, 0); },
       {}},
      {"check box BM_SETCHECK",
       BS_CHECKBOX,
       [](HWND b, HWND) { SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0); },
       {"ctlcolorstatic"}},
      {"radio BM_SETCHECK",
       BS_RADIOBUTTON,
       [](HWND b, HWND) { SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0); },
       {"ctlcolorstatic"}},
      {"push focus", BS_PUSHBUTTON, [](HWND b, HWND) { SetFocus(b); }, {"ctlcolorbtn"}},
      {"notify push focus",
       BS_PUSHBUTTON | BS_NOTIFY,
       [](HWND b, HWND) { SetFocus(b); },
       {"ctlcolorbtn", "command 6"}},
      {"notify push focus lost",
       BS_PUSHBUTTON | BS_NOTIFY,
       [](HWND b, HWND o) {
         SetFocus(b);
         // Drops what gaining the focus recorded. What remains is the loss alone: the button
         // repaints, reports 7, and then other_ repaints as it takes the focus.
         parentHeard.clear();
         SetFocus(o);
       },
       {"ctlcolorbtn", "command 7", "ctlcolorbtn"}},
      {"check box focus", BS_AUTOCHECKBOX, [](HWND b, HWND) { SetFocus(b); }, {"ctlcolorstatic"}},
  };
  for (const Case& c : cases) {
    // Takes the focus from whatever held it. Otherwise other_, focused by the "lost" case, would
    // repaint during the next SetFocus and add an entry. It comes before Button, which clears
    // whatever this records.
    SetFocus(parent_);
    const HWND button = Button(c.style);
    c.change(button, other_);
    EXPECT_EQ(parentHeard, c.heard) << c.name;
    DestroyWindow(button);
  }
}

TEST_F(ButtonNotify, SetStyleChangesOnlyTheType) {
  struct Case {
    DWORD created;
    WPARAM style;
    DWORD type;
  };
  // The first case passes BS_MULTILINE too, which lies outside the type bits and must not reach
  // the style, while the BS_NOTIFY from creation must stay. The second shows that BS_USERBUTTON is
  // stored as BS_PUSHBUTTON.
  for (const Case& c : {Case{BS_PUSHBUTTON | BS_NOTIFY, BS_CHECKBOX | BS_MULTILINE, BS_CHECKBOX},
                        Case{BS_CHECKBOX, BS_USERBUTTON, BS_PUSHBUTTON},
                        Case{BS_USERBUTTON, BS_DEFPUSHBUTTON, BS_DEFPUSHBUTTON}}) {
    const HWND button = Button(c.created);
    // The same replacement already happens at creation, so the type reads as a push button before
    // any message is sent.
    if (c.created == BS_USERBUTTON) {
      EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    }
    // Read after creation and not taken from c.created, because the window's style also holds
    // WS_CHILD, WS_VISIBLE and other bits that must survive.
    const LONG before = GetWindowLongA(button, GWL_STYLE);
    SendMessageA(button, BM_SETSTYLE, c.style, TRUE);
    const LONG after = GetWindowLongA(button, GWL_STYLE);
    EXPECT_EQ(after & BS_TYPEMASK, static_cast<LONG>(c.type)) << c.style;
    // Masking out the type leaves all other style bits, which must be the same before and after.
    EXPECT_EQ(after & ~BS_TYPEMASK, before & ~BS_TYPEMASK) << c.style;
    DestroyWindow(button);
  }
}

}  // namespace
}  // namespace quenkar
