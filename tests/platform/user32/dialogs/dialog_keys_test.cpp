// IsDialogMessageA: an ordinary window as the dialog (the toolkit's loop), and windows with
// button children for focus movement, Enter, Escape and mnemonics.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using DialogKeysTest = QueueTest;

// The toolkit's loop: every message goes to IsDialogMessageA with its own window as the dialog.
void RunToolkitLoop() {
  MSG msg;
  // Peeking instead of GetMessageA lets the loop return once the queue is empty, so a test gets
  // control back after the input it queued has been handled.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_PAINT keeps being generated while a window has an update region. Validating here ends
    // that even when the window's handler does not paint; otherwise the loop might never see an
    // empty queue.
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    // TRUE means the message has been dealt with already, including any dispatch, so only refused
    // messages are translated and dispatched here. Doing both would deliver a message twice.
    if (!IsDialogMessageA(msg.hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// A dialog loop: `dialog` plays the dialog for every message.
void RunDialogLoop(HWND dialog) {
  MSG msg;
  // The null window filter takes messages of every window on the thread, so those for child
  // controls reach IsDialogMessageA with the same `dialog`.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// Makes a visible BUTTON child. `rect` holds edges in the parent's client coordinates and is
// turned into a position and a size, so {0, 30, 50, 50} is 50 wide and 20 high. The order of the
// calls matters to the tests: it sets the sibling order that Tab, arrows and groups follow.
HWND Button(HWND parent, const char* text, int id, DWORD style, RECT rect) {
  HWND hwnd = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  // ASSERT_NE needs a function returning void, so a failure is only recorded here and the null
  // handle still goes back to the caller.
  EXPECT_NE(hwnd, nullptr);
  return hwnd;
}

// One key tapped at a window that is its own dialog, with what should reach that window.
struct OrdinaryCase {
  const char* name;
  UINT key;
  bool keyDownDelivered;
  WPARAM command;  // 0: no WM_COMMAND expected
};

class OrdinaryWindowTest : public QueueTest, public ::testing::WithParamInterface<OrdinaryCase> {};

// Taps one key and checks three things in the journal: the window was asked for its dialog code
// with that key in wParam, the key-down was swallowed or delivered, and the right WM_COMMAND came
// or none. For Tab that means WM_GETDLGCODE with VK_TAB, then WM_KEYUP alone and no command; for
// 'A' both key messages arrive.
TEST_P(OrdinaryWindowTest, NavigationKeysAreConsumed) {
  const OrdinaryCase& c = GetParam();
  HWND form = ReadyWindow();
  testing::StartJournal();
  testing::TapKey(c.key);
  RunToolkitLoop();
  const auto code = FirstReceived(WM_GETDLGCODE);
  ASSERT_TRUE(code);
  EXPECT_EQ(code->hwnd, form);
  EXPECT_EQ(code->wParam, c.key);
  std::vector<UINT> keys = ReceivedOf({WM_KEYDOWN, WM_KEYUP});
  // WM_KEYUP is expected in both lists: only the key-down of a navigation key is consumed.
  const std::vector<UINT> expected =
      c.keyDownDelivered ? std::vector<UINT>{WM_KEYDOWN, WM_KEYUP} : std::vector<UINT>{WM_KEYUP};
  EXPECT_EQ(keys, expected);
  const auto command = FirstReceived(WM_COMMAND);
  if (!c.command) {
    EXPECT_FALSE(command);
    return;
  }
  ASSERT_TRUE(command);
  EXPECT_EQ(command->hwnd, form);
  // BN_CLICKED is 0, so a command that carries only an id has the same wParam as a click
  // notification from a button with that id. The zero lParam below shows that no control stands
  // behind it.
  EXPECT_EQ(command->wParam, c.command);
  EXPECT_EQ(command->lParam, 0);
}

// Enter and Escape become commands, while Tab and the arrows vanish without one. The letter and
// the function key stand for keys that the dialog code leaves alone.
INSTANTIATE_TEST_SUITE_P(Keys, OrdinaryWindowTest,
                         ::testing::Values(OrdinaryCase{"Enter", VK_RETURN, false, IDOK},
                                           OrdinaryCase{"Escape", VK_ESCAPE, false, IDCANCEL},
                                           OrdinaryCase{"Tab", VK_TAB, false, 0},
                                           OrdinaryCase{"Left", VK_LEFT, false, 0},
                                           OrdinaryCase{"Down", VK_DOWN, false, 0},
                                           OrdinaryCase{"Letter", 'A', true, 0},
                                           OrdinaryCase{"FunctionKey", VK_F5, true, 0}),
                         CaseName());

TEST_F(DialogKeysTest, EnterAsksForTheDefaultButtonThenFallsBackOnOk) {
  HWND form = ReadyWindow();
  testing::StartJournal();
  testing::TapKey(VK_RETURN);
  RunToolkitLoop();
  // The comparison covers order and number: one query for the dialog code, then one for the
  // default id, then one command. A second query or a command sent too early would fail it.
  EXPECT_EQ(ReceivedOf({WM_GETDLGCODE, DM_GETDEFID, WM_COMMAND}),
            (std::vector<UINT>{WM_GETDLGCODE, DM_GETDEFID, WM_COMMAND}));
  (void)form;
}

TEST_F(DialogKeysTest, LettersAreTranslatedAndCharactersDispatched) {
  HWND form = ReadyWindow();
  testing::StartJournal();
  testing::TapKey('A');
  RunToolkitLoop();
  const auto character = FirstReceived(WM_CHAR);
  ASSERT_TRUE(character);
  EXPECT_EQ(character->hwnd, form);
  // Shift is not down, so the virtual key 'A' is translated to a lower-case 'a'. The WM_CHAR that
  // TranslateMessage posts goes through the same loop and must be refused by IsDialogMessageA or
  // dispatched by it to arrive here.
  EXPECT_EQ(character->wParam, static_cast<WPARAM>('a'));
}

TEST_F(DialogKeysTest, AWindowThatWantsEveryKeyGetsThem) {
  ReadyWindow();
  // The handler answers WM_GETDLGCODE alone and returns nullopt for other messages. It has to be
  // in place before the loop runs, since the dialog code is asked for while each key is handled.
  CurrentHandler() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
    return std::nullopt;
  };
  testing::StartJournal();
  testing::TapKey(VK_RETURN);
  testing::TapKey(VK_TAB);
  RunToolkitLoop();
  // Two key-downs, one for Enter and one for Tab, and no WM_COMMAND: neither key was turned into
  // navigation or a default command.
  EXPECT_EQ(ReceivedOf({WM_KEYDOWN, WM_COMMAND}), (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN}));
}

TEST_F(DialogKeysTest, OnlyMessagesOfTheDialogAreTaken) {
  HWND form = ReadyWindow();
  HWND other = ReadyWindow({500, 500, 600, 600});
  HWND child = Child(form, {0, 0, 10, 10});
  // The message is built by hand and never queued, so each call below tests IsDialogMessageA
  // alone, without a loop around it.
  MSG msg{other, WM_APP, 0, 0, 0, {}, 0};
  EXPECT_FALSE(IsDialogMessageA(form, &msg));
  EXPECT_FALSE(IsDialogMessageA(nullptr, &msg));
  // The journal starts after the two refused calls, so it can hold only what the calls for the
  // child deliver.
  testing::StartJournal();
  msg.hwnd = child;
  EXPECT_TRUE(IsDialogMessageA(form, &msg));  // a descendant's message is dispatched
  msg.message = WM_PAINT;
  EXPECT_TRUE(IsDialogMessageA(form, &msg));
  EXPECT_EQ(ReceivedOf({WM_APP, WM_PAINT}), (std::vector<UINT>{WM_APP, WM_PAINT}));
}

// Walks the focus through three reachable buttons with two unreachable ones between them. From the
// form, Tab gives a, then b (past the button without WS_TABSTOP), then c (past the disabled one),
// then a again; Shift+Tab goes back to c and then b.
TEST_F(DialogKeysTest, TabMovesAmongTabStopsAndWraps) {
  HWND form = ReadyWindow();
  HWND a = Button(form, "a", 10, WS_TABSTOP, {0, 0, 50, 20});
  Button(form, "no stop", 11, 0, {0, 30, 50, 50});
  HWND b = Button(form, "b", 12, WS_TABSTOP, {0, 60, 50, 80});
  Button(form, "disabled", 13, WS_TABSTOP | WS_DISABLED, {0, 90, 50, 110});
  HWND c = Button(form, "c", 14, WS_TABSTOP, {0, 120, 50, 140});
  SetFocus(form);
  struct Step {
    bool shift;
    HWND expected;
  };
  for (const Step step : {Step{false, a}, Step{false, b}, Step{false, c}, Step{false, a},
                          Step{true, c}, Step{true, b}}) {
    // Shift is released again before the loop handles any of these keys. The direction must
    // therefore follow the key state that belongs to the Tab message, not the state at the end of
    // the input.
    if (step.shift) testing::PressKey(VK_SHIFT);
    testing::TapKey(VK_TAB);
    if (step.shift) testing::ReleaseKey(VK_SHIFT);
    RunDialogLoop(form);
    EXPECT_EQ(GetFocus(), step.expected);
  }
}

TEST_F(DialogKeysTest, ArrowsMoveInsideTheGroupAndClickAutomaticRadios) {
  HWND form = ReadyWindow();
  // WS_GROUP starts a group that lasts until the next sibling with that style, so `one` and `two`
  // form one group and `next` opens another.
  HWND one = Button(form, "one", 1, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, {0, 0, 50, 20});
  HWND two = Button(form, "two", 2, BS_AUTORADIOBUTTON, {0, 30, 50, 50});
  HWND next = Button(form, "next", 3, WS_GROUP | WS_TABSTOP, {0, 60, 50, 80});
  SetFocus(one);
  testing::TapKey(VK_DOWN);
  RunDialogLoop(form);
  EXPECT_EQ(GetFocus(), two);
  // The arrow key does more than move the focus: an automatic radio button that receives it this
  // way is checked as well.
  EXPECT_EQ(SendMessageA(two, BM_GETCHECK, 0, 0), BST_CHECKED);
  testing::TapKey(VK_DOWN);  // wraps inside the group, never reaching `next`
  RunDialogLoop(form);
  EXPECT_EQ(GetFocus(), one);
  EXPECT_EQ(SendMessageA(one, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(two, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  (void)next;
}

TEST_F(DialogKeysTest, EnterAndEscapeNameTheDialogsButtons) {
  HWND form = ReadyWindow();
  HWND ok = Button(form, "OK", IDOK, WS_TABSTOP, {0, 0, 50, 20});
  HWND cancel = Button(form, "Cancel", IDCANCEL, WS_TABSTOP, {0, 30, 50, 50});
  // With the focus on the form no button is focused, so Enter and Escape have to find their
  // buttons by the ids IDOK and IDCANCEL.
  SetFocus(form);
  testing::StartJournal();
  testing::TapKey(VK_RETURN);
  testing::TapKey(VK_ESCAPE);
  RunDialogLoop(form);
  std::vector<std::pair<WPARAM, LPARAM>> commands;
  for (const Delivered& d : Received())
    if (d.message == WM_COMMAND && d.hwnd == form) commands.emplace_back(d.wParam, d.lParam);
  // Unlike a window without such buttons, where lParam is 0, the commands here carry the handle of
  // the matching button.
  EXPECT_EQ(commands,
            (std::vector<std::pair<WPARAM, LPARAM>>{{IDOK, reinterpret_cast<LPARAM>(ok)},
                                                    {IDCANCEL, reinterpret_cast<LPARAM>(cancel)}}));
}

TEST_F(DialogKeysTest, TheFocusedDefaultButtonIsPressedByEnter) {
  HWND form = ReadyWindow();
  // The id is neither IDOK nor IDCANCEL, so a command with 42 can only come from the focused
  // default button and not from the fallback to IDOK.
  HWND apply = Button(form, "Apply", 42, WS_TABSTOP | BS_DEFPUSHBUTTON, {0, 0, 50, 20});
  SetFocus(apply);
  testing::StartJournal();
  testing::TapKey(VK_RETURN);
  RunDialogLoop(form);
  const auto command = FirstReceived(WM_COMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->wParam, MAKEWPARAM(42, BN_CLICKED));
  EXPECT_EQ(command->lParam, reinterpret_cast<LPARAM>(apply));
}

TEST_F(DialogKeysTest, MnemonicsFocusAndClick) {
  HWND form = ReadyWindow();
  Button(form, "&Save", 7, WS_TABSTOP, {0, 0, 50, 20});
  HWND apply = Button(form, "A&pply", 8, WS_TABSTOP, {0, 30, 50, 50});
  SetFocus(form);
  testing::StartJournal();
  // The mnemonic is the letter after the ampersand and ignores case: 'P' matches "A&pply" although
  // the label starts with another letter. One key press must both move the focus and send the
  // click.
  testing::TapKey('P');
  RunDialogLoop(form);
  EXPECT_EQ(GetFocus(), apply);
  const auto command = FirstReceived(WM_COMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->wParam, MAKEWPARAM(8, BN_CLICKED));
}

// Mnemonics click check boxes and radio buttons as they click push buttons.
TEST_F(DialogKeysTest, MnemonicsClickCheckBoxesAndRadioButtons) {
  HWND form = ReadyWindow();
  HWND box = Button(form, "&Check", 1, WS_TABSTOP | BS_AUTOCHECKBOX, {0, 0, 80, 20});
  HWND radio =
      Button(form, "&Radio", 2, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, {0, 30, 80, 50});
  struct Case {
    char key;
    HWND focus;
    LRESULT box, radio;
  };
  // The steps build on one another. C checks the box; R checks the radio button and leaves the box
  // checked; the second C toggles the box off and leaves the radio button on.
  for (const Case& c :
       {Case{'C', box, BST_CHECKED, BST_UNCHECKED}, Case{'R', radio, BST_CHECKED, BST_CHECKED},
        Case{'C', box, BST_UNCHECKED, BST_CHECKED}}) {
    testing::TapKey(static_cast<UINT>(c.key));
    RunDialogLoop(form);
    EXPECT_EQ(GetFocus(), c.focus) << c.key;
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), c.box) << c.key;
    EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), c.radio) << c.key;
  }
}

// A static's mnemonic gives the focus to the control it labels, the next one that is no static;
// an SS_NOPREFIX static has none.
TEST_F(DialogKeysTest, StaticMnemonicFocusesTheLabelledControl) {
  HWND form = ReadyWindow();
  const auto label = [&](const char* text, DWORD style, int top) {
    return CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, 0, top, 80, 20, form,
                           nullptr, nullptr, nullptr);
  };
  // Creation order is the order of the search: after "&Name:" comes the static "(hint)", which is
  // passed over, and then `named`.
  label("&Name:", 0, 0);
  label("(hint)", 0, 20);
  HWND named = Button(form, "one", 1, WS_TABSTOP | BS_AUTOCHECKBOX, {0, 40, 80, 60});
  label("&Plain", SS_NOPREFIX, 60);
  HWND other = Button(form, "two", 2, WS_TABSTOP | BS_AUTOCHECKBOX, {0, 80, 80, 100});
  // The focus starts on a later control, so landing on `named` shows that the search begins at the
  // label and not at the focused window.
  SetFocus(other);
  testing::TapKey('N');
  RunDialogLoop(form);
  EXPECT_EQ(GetFocus(), named);
  EXPECT_EQ(SendMessageA(named, BM_GETCHECK, 0, 0), BST_UNCHECKED);  // focused, not clicked
  SetFocus(form);
  // If the ampersand of "&Plain" counted, the focus would go to `other`, the next control after
  // it. It stays on the form instead.
  testing::TapKey('P');
  RunDialogLoop(form);
  EXPECT_EQ(GetFocus(), form);
}

// An automatic radio button unchecks the others of its own WS_GROUP group only.
TEST_F(DialogKeysTest, RadioGroupsAreIndependent) {
  HWND form = ReadyWindow();
  HWND a1 = Button(form, "a1", 1, WS_GROUP | BS_AUTORADIOBUTTON, {0, 0, 50, 20});
  HWND a2 = Button(form, "a2", 2, BS_AUTORADIOBUTTON, {0, 30, 50, 50});
  HWND b1 = Button(form, "b1", 3, WS_GROUP | BS_AUTORADIOBUTTON, {60, 0, 110, 20});
  HWND b2 = Button(form, "b2", 4, BS_AUTORADIOBUTTON, {60, 30, 110, 50});
  struct Case {
    HWND clicked;
    std::vector<LRESULT> checks;  // a1, a2, b1, b2
  };
  // Checks carry over from one click to the next. After a1 and b2 the state is 1, 0, 0, 1; a2 then
  // clears a1 but not b2, giving 0, 1, 0, 1; b1 clears b2 only, giving 0, 1, 1, 0.
  for (const Case& c : {Case{a1, {1, 0, 0, 0}}, Case{b2, {1, 0, 0, 1}}, Case{a2, {0, 1, 0, 1}},
                        Case{b1, {0, 1, 1, 0}}}) {
    SendMessageA(c.clicked, BM_CLICK, 0, 0);
    std::vector<LRESULT> checks;
    for (HWND radio : {a1, a2, b1, b2}) checks.push_back(SendMessageA(radio, BM_GETCHECK, 0, 0));
    EXPECT_EQ(checks, c.checks) << GetDlgCtrlID(c.clicked);
  }
}

// An SS_NOTIFY static tells its parent of clicks, double clicks and enabling; a plain one lets
// clicks through to the window below.
TEST_F(DialogKeysTest, NotifyingStaticTellsItsParent) {
  HWND form = ReadyWindow();
  const auto make = [&](DWORD style, int id, int top) {
    return CreateWindowExA(0, "STATIC", "text", WS_CHILD | WS_VISIBLE | style, 10, top, 80, 20,
                           form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
  };
  HWND notifying = make(SS_NOTIFY, 7, 10);
  HWND plain = make(0, 8, 40);
  // Reads the journal afresh on each call and keeps the wParam of the commands the form received,
  // in order of arrival.
  const auto commands = [&] {
    std::vector<WPARAM> heard;
    for (const Delivered& d : Received())
      if (d.message == WM_COMMAND && d.hwnd == form) heard.push_back(d.wParam);
    return heard;
  };
  // A point just inside the control, in the screen coordinates that the mouse input uses.
  const auto at = [&](HWND control) {
    POINT p{5, 5};
    ClientToScreen(control, &p);
    return p;
  };
  testing::StartJournal();
  testing::ClickMouse(testing::MouseButton::Left, at(notifying));
  // A second click at the same point counts as a double click, so the parent hears STN_DBLCLK for
  // it and not another STN_CLICKED.
  testing::ClickMouse(testing::MouseButton::Left, at(notifying));
  RunToolkitLoop();
  // EnableWindow notifies the control by a sent message, so these two need no loop run before the
  // journal is read.
  EnableWindow(notifying, FALSE);
  EnableWindow(notifying, TRUE);
  EXPECT_EQ(commands(),
            (std::vector<WPARAM>{MAKEWPARAM(7, STN_CLICKED), MAKEWPARAM(7, STN_DBLCLK),
                                 MAKEWPARAM(7, STN_DISABLE), MAKEWPARAM(7, STN_ENABLE)}));
  // A new journal drops the four commands above; without it the emptiness check below would fail.
  testing::StartJournal();
  testing::ClickMouse(testing::MouseButton::Left, at(plain));
  RunToolkitLoop();
  EnableWindow(plain, FALSE);
  EXPECT_TRUE(commands().empty());
  const auto press = FirstReceived(WM_LBUTTONDOWN);
  ASSERT_TRUE(press);
  // The press lands on the form itself, because a static without SS_NOTIFY is transparent to the
  // mouse.
  EXPECT_EQ(press->hwnd, form);
}

TEST_F(DialogKeysTest, ButtonClickSendsBnClickedToItsParent) {
  HWND form = ReadyWindow();
  HWND button = Button(form, "Go", 5, WS_TABSTOP, {10, 10, 85, 33});
  POINT p{20, 20};
  ClientToScreen(form, &p);
  testing::StartJournal();
  // Press and release are handled in separate loop runs, so that the state in between can be seen:
  // focus, capture and the pushed look are there, but no command yet. Only the release sends
  // BN_CLICKED.
  testing::PressMouse(testing::MouseButton::Left, p);
  RunToolkitLoop();
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(GetCapture(), button);
  EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  EXPECT_FALSE(FirstReceived(WM_COMMAND));
  testing::ReleaseMouse(testing::MouseButton::Left, p);
  RunToolkitLoop();
  EXPECT_EQ(GetCapture(), nullptr);
  const auto command = FirstReceived(WM_COMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->hwnd, form);
  EXPECT_EQ(command->wParam, MAKEWPARAM(5, BN_CLICKED));
  EXPECT_EQ(command->lParam, reinterpret_cast<LPARAM>(button));
}

TEST_F(DialogKeysTest, ReleasingOutsideTheButtonIsNoClick) {
  HWND form = ReadyWindow();
  Button(form, "Go", 5, WS_TABSTOP, {10, 10, 85, 33});
  POINT inside{20, 20};
  // The button ends at x 85 and y 33, so this point misses it. The capture taken on the press
  // still brings the release to the button, which then has to give up the click.
  POINT outside{200, 100};
  ClientToScreen(form, &inside);
  ClientToScreen(form, &outside);
  testing::StartJournal();
  testing::PressMouse(testing::MouseButton::Left, inside);
  testing::ReleaseMouse(testing::MouseButton::Left, outside);
  RunToolkitLoop();
  EXPECT_FALSE(FirstReceived(WM_COMMAND));
}

TEST_F(DialogKeysTest, StandardControlsKeepTheirExtraWordZero) {
  HWND form = ReadyWindow();
  for (const char* name : {"Button", "STATIC", "#32770"}) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    ASSERT_TRUE(GetClassInfoExA(nullptr, name, &wc)) << name;
    // Each of these classes reserves one pointer-sized word per window. The button below shows
    // that the word stays 0 even when the button has a check state, so that state must not be kept
    // there.
    EXPECT_EQ(wc.cbWndExtra, static_cast<int>(sizeof(LONG_PTR))) << name;
  }
  HWND button = Button(form, "x", 1, BS_AUTOCHECKBOX, {0, 0, 10, 10});
  SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(GetWindowLongPtrA(button, 0), 0);
}

}  // namespace
}  // namespace quenkar::test_support
