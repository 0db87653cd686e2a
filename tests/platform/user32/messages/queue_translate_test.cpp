// TranslateMessage on the US layout: which key presses post which character.
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

// Presses keys on a simulated keyboard and checks which character messages TranslateMessage posts
// for them. Each table row holds some modifier keys down, presses one key, pumps the queue up to
// that press and translates it, then looks for a character message behind it. Further tests hand
// TranslateMessage made-up messages to see which kinds it accepts, and send a whole text through
// the pump loop. They all read the same thread queue, so messages left over by one step would be
// seen by the next.
struct CharacterCase {
  const char* name;
  std::vector<UINT> held;  // pressed before the key, in order
  UINT key;
  UINT expectedMessage;  // WM_CHAR, WM_SYSCHAR, or 0 for none
  WPARAM expectedCharacter;
};

class TranslateTest : public QueueTest, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(TranslateTest, PostsTheCharacterRightAfterThePress) {
  const CharacterCase& c = GetParam();
  HWND hwnd = ReadyWindow();
  // These keys are not released, so they still count as held when the key under test goes down.
  for (UINT vk : c.held) testing::PressKey(vk);
  testing::PressKey(c.key);
  MSG msg{};
  bool pressed = false;
  // Takes and drops the presses of the held keys until the key under test turns up. Both kinds of
  // press are accepted because holding Alt turns WM_KEYDOWN into WM_SYSKEYDOWN.
  while (!pressed && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    pressed = (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == c.key;
    if (!pressed) continue;
    const MSG copy = msg;
    // TRUE is expected even in the rows where no character follows, such as the function key: the
    // result tells that a key message was handled, not that something was posted.
    EXPECT_TRUE(TranslateMessage(&msg));
    EXPECT_EQ(msg.message, copy.message);  // the message itself is untouched
    EXPECT_EQ(msg.wParam, copy.wParam);
  }
  ASSERT_TRUE(pressed);
  MSG next{};
  // The range from WM_CHAR to WM_SYSCHAR also takes in WM_SYSKEYDOWN and WM_SYSKEYUP, so the exact
  // message is compared below.
  const bool posted = PeekMessageA(&next, nullptr, WM_CHAR, WM_SYSCHAR, PM_REMOVE);
  if (!c.expectedMessage) {
    EXPECT_FALSE(posted) << "got " << next.message << " " << next.wParam;
    return;
  }
  ASSERT_TRUE(posted);
  EXPECT_EQ(next.message, c.expectedMessage);
  EXPECT_EQ(next.wParam, c.expectedCharacter);
  EXPECT_EQ(next.hwnd, hwnd);
  // The character message carries over the press's own lParam.
  EXPECT_EQ(next.lParam, msg.lParam);
}

// Control turns a letter into its place in the alphabet, so C gives 3 and Z gives 26. Caps lock
// and Shift cancel each other out, giving 'q', while Control with Alt gives no character at all.
// Caps lock takes part like a held key: one press before the letter switches it on.
INSTANTIATE_TEST_SUITE_P(
    UsLayout, TranslateTest,
    ::testing::Values(CharacterCase{"Letter", {}, 'A', WM_CHAR, 'a'},
                      CharacterCase{"ShiftLetter", {VK_SHIFT}, 'Q', WM_CHAR, 'Q'},
                      CharacterCase{"CapsLetter", {VK_CAPITAL}, 'Q', WM_CHAR, 'Q'},
                      CharacterCase{"CapsShiftLetter", {VK_CAPITAL, VK_SHIFT}, 'Q', WM_CHAR, 'q'},
                      CharacterCase{"ControlLetter", {VK_CONTROL}, 'C', WM_CHAR, 3},
                      CharacterCase{"ControlZ", {VK_CONTROL}, 'Z', WM_CHAR, 26},
                      CharacterCase{"AltLetter", {VK_MENU}, 'F', WM_SYSCHAR, 'f'},
                      CharacterCase{"ControlAltLetter", {VK_CONTROL, VK_MENU}, 'F', 0, 0},
                      CharacterCase{"Digit", {}, '7', WM_CHAR, '7'},
                      CharacterCase{"ShiftDigit", {VK_SHIFT}, '2', WM_CHAR, '@'},
                      CharacterCase{"ShiftZero", {VK_SHIFT}, '0', WM_CHAR, ')'},
                      CharacterCase{"Space", {}, VK_SPACE, WM_CHAR, ' '},
                      CharacterCase{"ControlSpace", {VK_CONTROL}, VK_SPACE, WM_CHAR, ' '},
                      CharacterCase{"Enter", {}, VK_RETURN, WM_CHAR, 13},
                      CharacterCase{"ControlEnter", {VK_CONTROL}, VK_RETURN, WM_CHAR, 10},
                      CharacterCase{"Backspace", {}, VK_BACK, WM_CHAR, 8},
                      CharacterCase{"ControlBackspace", {VK_CONTROL}, VK_BACK, WM_CHAR, 127},
                      CharacterCase{"Tab", {}, VK_TAB, WM_CHAR, 9},
                      CharacterCase{"Escape", {}, VK_ESCAPE, WM_CHAR, 27},
                      CharacterCase{"Keypad", {}, VK_NUMPAD4, WM_CHAR, '4'},
                      CharacterCase{"Semicolon", {}, VK_OEM_1, WM_CHAR, ';'},
                      CharacterCase{"ShiftQuote", {VK_SHIFT}, VK_OEM_7, WM_CHAR, '"'},
                      CharacterCase{"ShiftSlash", {VK_SHIFT}, VK_OEM_2, WM_CHAR, '?'},
                      CharacterCase{"FunctionKey", {}, VK_F2, 0, 0},
                      CharacterCase{"Arrow", {}, VK_LEFT, 0, 0},
                      CharacterCase{"ShiftAlone", {}, VK_SHIFT, 0, 0},
                      CharacterCase{"Delete", {}, VK_DELETE, 0, 0}),
    CaseName());

TEST_F(QueueTest, TranslateTakesOnlyKeyMessages) {
  struct Case {
    UINT message;
    BOOL expected;
  };
  for (const Case c : {Case{WM_KEYDOWN, TRUE}, Case{WM_KEYUP, TRUE}, Case{WM_SYSKEYDOWN, TRUE},
                       Case{WM_SYSKEYUP, TRUE}, Case{WM_CHAR, FALSE}, Case{WM_LBUTTONDOWN, FALSE},
                       Case{WM_APP, FALSE}}) {
    // VK_F3 yields no character, so even the accepted messages must leave the queue empty, which
    // the PeekMessageA after the loop checks.
    MSG msg{nullptr, c.message, VK_F3, 0, 0, {}, 0};
    EXPECT_EQ(TranslateMessage(&msg), c.expected) << c.message;
  }
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(TranslateMessage(nullptr));
}

TEST_F(QueueTest, TypeTextGoesThroughTheKeyboard) {
  HWND hwnd = ReadyWindow();
  testing::TypeText("Hi, 5!");
  std::string typed;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Each translation posts its character into the queue this loop is draining, so the WM_CHAR is
    // picked up on a later turn. The text comes out in order only if each character is placed
    // before the next key press.
    TranslateMessage(&msg);
    if (msg.message == WM_CHAR && msg.hwnd == hwnd) typed += static_cast<char>(msg.wParam);
  }
  EXPECT_EQ(typed, "Hi, 5!");
}

}  // namespace
}  // namespace quenkar::test_support
