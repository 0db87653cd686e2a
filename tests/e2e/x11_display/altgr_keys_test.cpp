// AltGr as the X11 display reports it to the layer: Windows' left Ctrl and right Alt, plain key
// messages, and the layout's character as WM_CHAR. A real Ctrl+Alt keeps Windows' rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/user32/input/layer_events.h"
#include "platform/win32.h"

namespace quenkar::layer::x11 {
namespace {

// The part of a message that the expected lists compare; lParam is kept apart in keyData. The
// defaulted equality lets whole vectors be compared at once.
struct Message {
  UINT message;
  WPARAM wParam;
  bool operator==(const Message&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure output: a key press of
// Q prints as {0x100, 0x51}. The stream is set back to decimal afterwards.
void PrintTo(const Message& m, std::ostream* out) {
  *out << "{0x" << std::hex << m.message << ", 0x" << m.wParam << std::dec << "}";
}

// These are globals because the window procedure is a plain callback that fills them. SetUp
// empties them once the window is up, so a test starts with nothing recorded.
std::vector<Message> received;
std::vector<LPARAM> keyData;  // of each key message received
SHORT controlDuringLetter = 0;
std::vector<SHORT> sidesDuringLetter;  // VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU, VK_MENU

// Letter keys have virtual-key codes equal to their capitals, so the modifiers, such as VK_CONTROL
// (0x11) and VK_MENU (0x12), fall outside the range.
bool IsLetter(WPARAM key) {
  return key >= 'A' && key <= 'Z';
}

// The cases fall through to collect more and more: a letter press samples the modifiers, key
// messages add their lParam, and those listed here all end up in received. Everything then goes to
// DefWindowProcA, whose handling of WM_SYSCHAR gives the SC_KEYMENU command expected for Alt with
// a letter.
LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (IsLetter(wParam)) {
        // GetKeyState follows the messages taken from the queue, so it has to be read while the
        // letter is being handled. A negative value means that the key is down.
        controlDuringLetter = GetKeyState(VK_CONTROL);
        sidesDuringLetter = {GetKeyState(VK_LCONTROL), GetKeyState(VK_RCONTROL),
                             GetKeyState(VK_LMENU), GetKeyState(VK_RMENU), GetKeyState(VK_MENU)};
      }
      [[fallthrough]];
    case WM_KEYUP:
    case WM_SYSKEYUP:
      keyData.push_back(lParam);
      [[fallthrough]];
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_SYSCOMMAND:
      received.push_back({message, wParam});
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// What the keyboard translation gives for a key on the German layout.
KeyInput Key(BYTE vk, BYTE scan, bool down, unsigned char character = 0) {
  KeyInput key;
  key.virtualKey = vk;
  key.scanCode = scan;
  key.down = down;
  // A release carries no character, whatever the caller passed.
  key.character = down ? character : 0;
  return key;
}

// One input that stands for two keys: a press is expected as Ctrl then Alt, a release as Alt then
// Ctrl. The altGr mark is what sets it apart from a real Alt.
KeyInput AltGr(bool down) {
  KeyInput key = Key(VK_RMENU, 0x38, down);
  key.extended = true;
  key.altGr = true;
  return key;
}

// The real modifiers, without the extended and altGr marks, so that pressing both is a true
// Ctrl+Alt.
const KeyInput kControlDown = Key(VK_CONTROL, 0x1D, true);
const KeyInput kControlUp = Key(VK_CONTROL, 0x1D, false);
const KeyInput kAltDown = Key(VK_MENU, 0x38, true);
const KeyInput kAltUp = Key(VK_MENU, 0x38, false);

class AltGrKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new process state per test keeps held keys and the registered class from carrying over;
    // registering the same class name twice would fail.
    ResetProcess(std::make_unique<HeadlessDisplay>());
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Procedure;
    wc.lpszClassName = "AltGrKeys";
    ASSERT_TRUE(RegisterClassExA(&wc));
    form_ = CreateWindowExA(0, "AltGrKeys", "Keys", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                            nullptr, nullptr, nullptr, nullptr);
    ShowWindow(form_, SW_SHOW);
    // Handles the messages of creation and showing first, so that the clearing below leaves only
    // what the typed keys cause.
    Pump();
    received.clear();
    keyData.clear();
    controlDuringLetter = 0;
    sidesDuringLetter.clear();
  }
  void TearDown() override { ResetProcess(std::make_unique<HeadlessDisplay>()); }

  // Hands over the whole sequence before any message is handled. In a full sequence AltGr's
  // release is therefore already in when the letter's press is dispatched.
  void Type(const std::vector<KeyInput>& keys) {
    for (const KeyInput& key : keys) events_.Key(key);
    Pump();
  }

  // Peeks instead of waiting, so it returns once the queue is empty.
  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // An update region that stays would keep producing WM_PAINT, and the loop would not end.
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
      // Turns key presses into WM_CHAR or WM_SYSCHAR; without it no character would reach the
      // window procedure.
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  LayerEvents events_;
  HWND form_ = nullptr;
};

// One row of the table: the inputs and the complete list of messages they must give. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Typing {
  const char* name;
  std::vector<KeyInput> keys;
  std::vector<Message> expected;
};

void PrintTo(const Typing& typing, std::ostream* out) {
  *out << typing.name;
}

class AltGrTyping : public AltGrKeys, public ::testing::WithParamInterface<Typing> {};

// The whole list is compared, so a missing, extra or misplaced message fails.
TEST_P(AltGrTyping, MessagesAreWindows) {
  Type(GetParam().keys);
  EXPECT_EQ(received, GetParam().expected);
}

// With AltGr, four inputs become seven messages: two for its press, two for its release, and
// press, character and release for the letter. They are plain WM_KEY messages even for VK_MENU,
// while Alt alone gives the WM_SYSKEY forms. The control characters are the letter's low five
// bits: 'Q' is 0x51, giving 0x11, and 'C' is 0x43, giving 3.
INSTANTIATE_TEST_SUITE_P(
    German, AltGrTyping,
    ::testing::Values(
        Typing{"AltGrQTypesAt",
               {AltGr(true), Key('Q', 0x10, true, '@'), Key('Q', 0x10, false), AltGr(false)},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYDOWN, 'Q'},
                {WM_CHAR, '@'},
                {WM_KEYUP, 'Q'},
                {WM_KEYUP, VK_MENU},
                {WM_KEYUP, VK_CONTROL}}},
        Typing{"AltGrETypesTheEuroOfWindows1252",
               {AltGr(true), Key('E', 0x12, true, 0x80), Key('E', 0x12, false), AltGr(false)},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYDOWN, 'E'},
                {WM_CHAR, 0x80},
                {WM_KEYUP, 'E'},
                {WM_KEYUP, VK_MENU},
                {WM_KEYUP, VK_CONTROL}}},
        Typing{"AltGrAloneOpensNoMenu",
               {AltGr(true), AltGr(false)},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYUP, VK_MENU},
                {WM_KEYUP, VK_CONTROL}}},
        Typing{"HeldAltGrRepeatsBothKeys",
               {AltGr(true), AltGr(true), AltGr(false)},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYUP, VK_MENU},
                {WM_KEYUP, VK_CONTROL}}},
        // The server applies Ctrl to the letter's character: no layout character to type.
        Typing{"ControlAltLetterTypesNothing",
               {kControlDown, kAltDown, Key('Q', 0x10, true, 0x11), Key('Q', 0x10, false), kAltUp,
                kControlUp},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, VK_MENU},
                {WM_KEYDOWN, 'Q'},
                {WM_KEYUP, 'Q'},
                {WM_KEYUP, VK_MENU},
                {WM_KEYUP, VK_CONTROL}}},
        Typing{"AltLetterStaysASystemKey",
               {kAltDown, Key('Q', 0x10, true, 'q'), Key('Q', 0x10, false), kAltUp},
               {{WM_SYSKEYDOWN, VK_MENU},
                {WM_SYSKEYDOWN, 'Q'},
                {WM_SYSCHAR, 'q'},
                {WM_SYSCOMMAND, SC_KEYMENU},  // the menu with that mnemonic
                {WM_SYSKEYUP, 'Q'},
                {WM_SYSKEYUP, VK_MENU}}},
        Typing{"ControlLetterStaysAControlCharacter",
               {kControlDown, Key('C', 0x2E, true, 0x03), Key('C', 0x2E, false), kControlUp},
               {{WM_KEYDOWN, VK_CONTROL},
                {WM_KEYDOWN, 'C'},
                {WM_CHAR, 3},
                {WM_KEYUP, 'C'},
                {WM_KEYUP, VK_CONTROL}}}),
    [](const ::testing::TestParamInfo<Typing>& typing) { return std::string(typing.param.name); });

// Leaves the keys held after the first step, so that keyData has three entries: Ctrl, Alt and Q.
TEST_F(AltGrKeys, KeyStateAndKeyDataAreWindowsLeftControlAndRightAlt) {
  Type({AltGr(true), Key('Q', 0x10, true, '@')});
  EXPECT_LT(controlDuringLetter, 0);
  EXPECT_EQ(sidesDuringLetter.size(), 5u);
  EXPECT_LT(sidesDuringLetter[0], 0);  // VK_LCONTROL
  EXPECT_GE(sidesDuringLetter[1], 0);  // VK_RCONTROL
  EXPECT_GE(sidesDuringLetter[2], 0);  // VK_LMENU
  EXPECT_LT(sidesDuringLetter[3], 0);  // VK_RMENU
  EXPECT_LT(sidesDuringLetter[4], 0);  // VK_MENU
  ASSERT_EQ(keyData.size(), 3u);
  const auto control = static_cast<DWORD>(keyData[0]);
  const auto alt = static_cast<DWORD>(keyData[1]);
  // Bits 16 to 23 of the key data are the scan code and bit 24 is the extended flag, so the mask
  // takes nine bits. Right Alt is 0x100 + 0x38 = 0x138.
  EXPECT_EQ((control >> 16) & 0x1FF, 0x1Du);  // left Ctrl: not extended
  EXPECT_EQ((alt >> 16) & 0x1FF, 0x138u);     // right Alt: extended
  // The top three bits are Alt context, previous state and release; all are clear for a first
  // press without Alt context.
  for (const LPARAM data : keyData) EXPECT_EQ(static_cast<DWORD>(data) >> 29, 0u);

  Type({Key('Q', 0x10, false), AltGr(false)});
  // Both the state that follows the messages and the immediate one must show the keys as up.
  for (const UINT vk : {VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU}) {
    EXPECT_GE(GetKeyState(int(vk)), 0) << vk;
    EXPECT_GE(GetAsyncKeyState(int(vk)), 0) << vk;
  }
  // The releases were appended after the three presses: Q at index 3, Alt at 4, Ctrl at 5.
  const auto altUp = static_cast<DWORD>(keyData[4]);
  EXPECT_EQ(altUp >> 29, 0b110u);  // a plain key's release: no Alt context
}

}  // namespace
}  // namespace quenkar::layer::x11
