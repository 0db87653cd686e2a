// MessageBoxA: scripted answers, the log, modality, and the real dialog driven by the keyboard
// and the mouse.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using MessageBoxTest = QueueTest;

// One call of MessageBoxA with its buttons, the answer prepared for it and the answer it must
// return.
struct ScriptCase {
  const char* name;
  UINT flags;
  int script;  // a button, layer::kEscapeAnswer, or 0 for no script
  int expected;
};

class MessageBoxScriptTest : public QueueTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(MessageBoxScriptTest, Answers) {
  const ScriptCase& c = GetParam();
  // The script has to be set before the call, because MessageBoxA runs its own message loop and
  // returns only once the box is answered.
  if (c.script == layer::kEscapeAnswer)
    testing::ScriptMessageBoxEscape();
  else if (c.script)
    testing::ScriptMessageBoxAnswer(c.script);
  EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", c.flags), c.expected);
  EXPECT_TRUE(testing::MessageBoxScriptErrors().empty());
  EXPECT_EQ(testing::OpenMessageBox(), nullptr);
}

// Without a script the default button answers: MB_DEFBUTTON2 on Yes, No and Cancel gives IDNO,
// while MB_DEFBUTTON4 on two buttons names none and falls back to the first, IDYES. Escape gives
// IDCANCEL where there is a Cancel button and IDOK where OK stands alone.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MessageBoxScriptTest,
    ::testing::Values(ScriptCase{"OkByDefault", MB_OK, 0, IDOK},
                      ScriptCase{"YesByDefault", MB_YESNO | MB_ICONQUESTION, 0, IDYES},
                      ScriptCase{"SecondDefault", MB_YESNOCANCEL | MB_DEFBUTTON2, 0, IDNO},
                      ScriptCase{"DefaultBeyondTheButtons", MB_YESNO | MB_DEFBUTTON4, 0, IDYES},
                      ScriptCase{"ScriptedNo", MB_YESNO, IDNO, IDNO},
                      ScriptCase{"ScriptedRetry", MB_ABORTRETRYIGNORE, IDRETRY, IDRETRY},
                      ScriptCase{"ScriptedContinue", MB_CANCELTRYCONTINUE, IDCONTINUE, IDCONTINUE},
                      ScriptCase{"EscapeCancels", MB_OKCANCEL, layer::kEscapeAnswer, IDCANCEL},
                      ScriptCase{"EscapeOnOkAlone", MB_OK, layer::kEscapeAnswer, IDOK},
                      ScriptCase{"EscapeOnRetryCancel", MB_RETRYCANCEL, layer::kEscapeAnswer,
                                 IDCANCEL}),
    CaseName());

// A Yes/No box has no Cancel button and no answer to Escape, so neither script can be carried out.
// Each adds one error, and the box answers with its default instead of waiting.
TEST_F(MessageBoxTest, ImpossibleScriptsAreReportedAndTheDefaultAnswers) {
  testing::ScriptMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_YESNO), IDYES);
  testing::ScriptMessageBoxEscape();
  EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_YESNO), IDYES);
  EXPECT_EQ(testing::MessageBoxScriptErrors().size(), 2u);
}

TEST_F(MessageBoxTest, EveryBoxIsLogged) {
  HWND form = ReadyWindow();
  HWND child = Child(form, {0, 0, 10, 10});
  testing::ScriptMessageBoxAnswer(IDNO);
  MessageBoxA(child, "Quit ?", "Quenkar", 0x24);
  // The script for IDNO was used up by the first box, so this one gets its default, IDOK. Its null
  // caption is logged as "Error".
  MessageBoxA(nullptr, "Unlinked object.", nullptr, 0x10);
  const auto& log = testing::MessageBoxLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].owner, form);  // the top-level window of the one passed
  EXPECT_EQ(log[0].text, "Quit ?");
  EXPECT_EQ(log[0].caption, "Quenkar");
  EXPECT_EQ(log[0].flags, 0x24u);
  EXPECT_EQ(log[0].answer, IDNO);
  EXPECT_EQ(log[1].owner, nullptr);
  EXPECT_EQ(log[1].caption, "Error");
  EXPECT_EQ(log[1].answer, IDOK);
}

TEST_F(MessageBoxTest, TheOwnerIsDisabledWhileTheBoxRuns) {
  HWND form = ReadyWindow();
  bool disabledDuring = false;
  HWND box = nullptr;
  // The hook runs from the box's own loop, the only time when the box exists and the owner is
  // disabled, so both are recorded here and checked after the call.
  testing::SetIdleHook([&] {
    box = testing::OpenMessageBox();
    disabledDuring = !IsWindowEnabled(form);
  });
  testing::StartJournal();
  EXPECT_EQ(MessageBoxA(form, "Quit ?", "Quenkar", MB_YESNO), IDYES);
  EXPECT_TRUE(disabledDuring);
  EXPECT_TRUE(IsWindowEnabled(form));
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(GetActiveWindow(), form);

  std::vector<std::pair<HWND, WPARAM>> enables;
  for (const Delivered& d : Received())
    if (d.message == WM_ENABLE) enables.emplace_back(d.hwnd, d.wParam);
  // front() and back() need a non-empty list. Only the first and the last WM_ENABLE are fixed: the
  // form is disabled before anything else and enabled after everything else.
  ASSERT_GE(enables.size(), 2u);
  EXPECT_EQ(enables.front(), std::make_pair(form, WPARAM{FALSE}));
  EXPECT_EQ(enables.back(), std::make_pair(form, WPARAM{TRUE}));
  EXPECT_EQ(ReceivedOf({WM_CANCELMODE}).size(), 1u);
}

TEST_F(MessageBoxTest, AnOwnerDisabledAlreadyStaysDisabled) {
  HWND form = ReadyWindow();
  EnableWindow(form, FALSE);
  MessageBoxA(form, "t", "c", MB_OK);
  // The box restores what it changed itself. Enabling the owner regardless would undo the caller's
  // own EnableWindow.
  EXPECT_FALSE(IsWindowEnabled(form));
}

TEST_F(MessageBoxTest, TaskModalWithoutOwnerDisablesEveryTopLevelWindow) {
  HWND first = ReadyWindow();
  HWND second = ReadyWindow({500, 100, 700, 300});
  bool bothDisabled = false;
  // With no owner, MB_TASKMODAL has to disable the thread's top-level windows in its place, and
  // enable them again before the call returns.
  testing::SetIdleHook([&] { bothDisabled = !IsWindowEnabled(first) && !IsWindowEnabled(second); });
  MessageBoxA(nullptr, "t", "c", MB_OK | MB_TASKMODAL);
  EXPECT_TRUE(bothDisabled);
  EXPECT_TRUE(IsWindowEnabled(first));
  EXPECT_TRUE(IsWindowEnabled(second));
}

TEST_F(MessageBoxTest, TheBoxIsADialogOfButtonsAndText) {
  HWND form = ReadyWindow();
  std::vector<std::string> classes;
  std::vector<std::string> texts;
  int focusId = 0;
  bool iconSet = false;
  UINT closeState = 0;
  LONG defaultStyle = 0;
  RECT buttonRect{};
  // The box is gone once MessageBoxA returns, so its make-up is copied out here and compared
  // afterwards. The two lists are appended to, so the expected values stand for a single run of
  // the hook.
  testing::SetIdleHook([&] {
    HWND box = testing::OpenMessageBox();
    char name[64];
    GetClassNameA(box, name, sizeof(name));
    classes.push_back(name);
    EXPECT_EQ(GetWindow(box, GW_OWNER), form);
    // Walks the children in sibling order, which the expected lists below therefore fix too: icon,
    // text, then the buttons from left to right in tab order.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      GetClassNameA(child, name, sizeof(name));
      classes.push_back(name);
      GetWindowTextA(child, name, sizeof(name));
      texts.push_back(name);
    }
    focusId = GetDlgCtrlID(GetFocus());
    iconSet = SendMessageA(GetDlgItem(box, 20), STM_GETICON, 0, 0) != 0;
    closeState = GetMenuState(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND);
    // The button type sits in the low bits of the style; the mask removes WS_CHILD, WS_VISIBLE and
    // the like before the comparison.
    defaultStyle = GetWindowLongA(GetDlgItem(box, IDNO), GWL_STYLE) & BS_TYPEMASK;
    GetWindowRect(GetDlgItem(box, IDNO), &buttonRect);
  });
  MessageBoxA(form, "Save changes?", "Editor", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(classes,
            (std::vector<std::string>{"#32770", "Static", "Static", "Button", "Button", "Button"}));
  // One entry fewer than the classes, because the box's own class comes first there. The empty
  // string belongs to the icon static.
  EXPECT_EQ(texts, (std::vector<std::string>{"", "Save changes?", "&Yes", "&No", "Cancel"}));
  EXPECT_EQ(focusId, IDNO);
  EXPECT_TRUE(iconSet);
  EXPECT_EQ(closeState & MF_GRAYED, 0u);  // Cancel is there, so the close box works
  EXPECT_EQ(defaultStyle, BS_DEFPUSHBUTTON);
  EXPECT_EQ(buttonRect.right - buttonRect.left, 75);
  EXPECT_EQ(buttonRect.bottom - buttonRect.top, 23);
}

struct KeyboardCase {
  const char* name;
  UINT flags;
  std::vector<UINT> keys;  // tapped in order; VK_SHIFT + VK_TAB written as {VK_SHIFT, VK_TAB}
  int expected;
};

class MessageBoxKeyboardTest : public QueueTest,
                               public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(MessageBoxKeyboardTest, AnswersTheKeys) {
  const KeyboardCase& c = GetParam();
  HWND form = ReadyWindow();
  // The keys are queued before the box opens and wait there until its loop takes them.
  for (size_t i = 0; i < c.keys.size(); ++i) {
    if (c.keys[i] == VK_SHIFT) {
      testing::PressKey(VK_SHIFT);
      // The index moves on to the key held together with Shift, so {VK_SHIFT, VK_TAB, VK_RETURN}
      // becomes Shift+Tab and then Enter. VK_SHIFT must never be the last entry, or this would
      // read past the end.
      testing::TapKey(c.keys[++i]);
      testing::ReleaseKey(VK_SHIFT);
    } else {
      testing::TapKey(c.keys[i]);
    }
  }
  EXPECT_EQ(MessageBoxA(form, "t", "c", c.flags), c.expected);
}

// Focus starts on the first button and wraps both ways: on Yes, No and Cancel, Shift+Tab or Left
// goes from Yes straight to Cancel. A Yes/No box ignores Escape, so the Enter after it still finds
// Yes.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeyboardTest,
    ::testing::Values(
        KeyboardCase{"Enter", MB_YESNO, {VK_RETURN}, IDYES},
        KeyboardCase{"TabEnter", MB_YESNO, {VK_TAB, VK_RETURN}, IDNO},
        KeyboardCase{"TabTabWraps", MB_YESNO, {VK_TAB, VK_TAB, VK_RETURN}, IDYES},
        KeyboardCase{"ShiftTab", MB_YESNOCANCEL, {VK_SHIFT, VK_TAB, VK_RETURN}, IDCANCEL},
        KeyboardCase{"RightArrow", MB_YESNO, {VK_RIGHT, VK_RETURN}, IDNO},
        KeyboardCase{"LeftArrowWraps", MB_YESNOCANCEL, {VK_LEFT, VK_RETURN}, IDCANCEL},
        KeyboardCase{"Space", MB_OKCANCEL, {VK_TAB, VK_SPACE}, IDCANCEL},
        KeyboardCase{"EscapeCancels", MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
        KeyboardCase{"EscapeOkAlone", MB_OK, {VK_ESCAPE}, IDOK},
        KeyboardCase{"EscapeIgnoredThenEnter", MB_YESNO, {VK_ESCAPE, VK_RETURN}, IDYES},
        KeyboardCase{"LetterNo", MB_YESNO, {'N'}, IDNO},
        KeyboardCase{"LetterRetry", MB_ABORTRETRYIGNORE, {'R'}, IDRETRY}),
    CaseName());

TEST_F(MessageBoxTest, AltAndTheLetterChoose) {
  HWND form = ReadyWindow();
  // With Alt down the letter arrives as WM_SYSKEYDOWN and WM_SYSCHAR, a different path from the
  // bare letter in the keyboard cases.
  testing::PressKey(VK_MENU);
  testing::TapKey('N');
  testing::ReleaseKey(VK_MENU);
  EXPECT_EQ(MessageBoxA(form, "t", "c", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, AClickOnAButtonAnswers) {
  HWND form = ReadyWindow();
  bool clicked = false;
  testing::SetIdleHook([&] {
    // The box's loop may go idle again before the click is handled; the flag keeps the hook to one
    // click.
    if (clicked) return;
    clicked = true;
    RECT rect{};
    GetWindowRect(GetDlgItem(testing::OpenMessageBox(), IDNO), &rect);
    testing::ClickMouse(testing::MouseButton::Left,
                        {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  });
  EXPECT_EQ(MessageBoxA(form, "t", "c", MB_YESNO), IDNO);
}

// The close box must work just where there is a Cancel button. On OK/Cancel the command gives
// IDCANCEL; on Yes/No the item is greyed, the command has no effect and the default IDYES answers.
TEST_F(MessageBoxTest, TheCloseBoxCancelsWhereEscapeWould) {
  struct Case {
    UINT flags;
    int expected;
  };
  for (const Case c : {Case{MB_OKCANCEL, IDCANCEL}, Case{MB_YESNO, IDYES}}) {
    bool closed = false;
    testing::SetIdleHook([&] {
      if (closed) return;
      // Set before the message is sent, so the hook does nothing if it runs again.
      closed = true;
      const UINT state =
          GetMenuState(GetSystemMenu(testing::OpenMessageBox(), FALSE), SC_CLOSE, MF_BYCOMMAND);
      EXPECT_EQ((state & MF_GRAYED) != 0, c.expected != IDCANCEL);
      SendMessageA(testing::OpenMessageBox(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "t", "c", c.flags), c.expected);
  }
}

TEST_F(MessageBoxTest, QuitEndsTheBoxAndIsKeptForTheOuterLoop) {
  PostQuitMessage(4);
  // The box gives up with IDCANCEL on WM_QUIT but must put the message back with its exit code.
  // GetMessageA returns FALSE for WM_QUIT alone, so the 4 below proves that it survived.
  EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_OKCANCEL), IDCANCEL);
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(MessageBoxTest, OtherMessagesAreDispatchedWhileTheBoxWaits) {
  HWND form = ReadyWindow();
  PostMessageA(form, WM_APP + 5, 0, 0);
  testing::StartJournal();
  MessageBoxA(form, "t", "c", MB_OK);
  EXPECT_EQ(ReceivedOf({WM_APP + 5}).size(), 1u);
}

TEST_F(MessageBoxTest, BoxesNest) {
  HWND form = ReadyWindow();
  int inner = 0;
  bool started = false;
  testing::SetIdleHook([&] {
    if (started) return;  // the inner box's loop calls the hook too
    started = true;
    // Scripted while the outer box is already open, so the answer goes to the inner one and the
    // outer box keeps its default, IDOK.
    testing::ScriptMessageBoxAnswer(IDNO);
    inner = MessageBoxA(testing::OpenMessageBox(), "inner", "c", MB_YESNO);
  });
  EXPECT_EQ(MessageBoxA(form, "outer", "c", MB_OKCANCEL), IDOK);
  EXPECT_EQ(inner, IDNO);
  EXPECT_EQ(testing::MessageBoxLog().size(), 2u);
  EXPECT_TRUE(IsWindowEnabled(form));
}

TEST_F(MessageBoxTest, BadArgumentsFailWithoutABox) {
  HWND form = ReadyWindow();
  DestroyWindow(form);
  EXPECT_EQ(MessageBoxA(form, "t", "c", MB_OK), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(MessageBoxA(nullptr, "t", "c", 9), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MSGBOX_STYLE));
  // Checked before the last call, which does open a box: null text and caption are valid
  // arguments, unlike a destroyed owner or an unknown button set.
  EXPECT_TRUE(testing::MessageBoxLog().empty());
  EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDOK);
}

}  // namespace
}  // namespace quenkar::test_support
