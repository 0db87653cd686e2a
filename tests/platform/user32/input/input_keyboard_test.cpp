// Keyboard routing: target window, key message kinds, key data bits, key state and cursor.
#include "platform/user32/input/input_delivery.h"
#include "tests/support/queue_fixture.h"

namespace quenkar::test_support {
namespace {

using KeyboardTest = QueueTest;

// Takes just the key range, so other messages stay queued. Nothing is translated, hence no
// character messages turn up. Tests also call it for its side effect: GetKeyState follows what has
// been retrieved, not what has been typed.
std::vector<MSG> RetrieveKeys() {
  std::vector<MSG> keys;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) keys.push_back(msg);
  return keys;
}

// Only the last message is compared in detail; the events before it set up the key state that it
// depends on.
struct KeyCase {
  const char* name;
  std::vector<std::pair<UINT, bool>> events;  // (key, down)
  UINT lastMessage;
  WPARAM lastKey;
  DWORD lastBits;  // bits 24 to 31 of the last message's key data
  UINT lastScanCode;
};

class KeyDataTest : public QueueTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDataTest, MessageKindAndKeyData) {
  const KeyCase& c = GetParam();
  HWND hwnd = ReadyWindow();
  // All events are fed in before anything is retrieved, so the message kinds must come from the
  // key state at each event's turn and not from the final state.
  for (const auto& [key, down] : c.events) down ? testing::PressKey(key) : testing::ReleaseKey(key);
  const auto keys = RetrieveKeys();
  // One message per event, none merged or dropped. The assertion also keeps back() off an empty
  // vector.
  ASSERT_EQ(keys.size(), c.events.size());
  const MSG& last = keys.back();
  EXPECT_EQ(last.hwnd, hwnd);
  EXPECT_EQ(last.message, c.lastMessage);
  EXPECT_EQ(last.wParam, c.lastKey);
  const auto data = static_cast<DWORD>(last.lParam);
  // The low word is the repeat count. It stays 1 even in the Repeat case, where the second press
  // is a message of its own and is told apart by kWasDown.
  EXPECT_EQ(data & 0xFFFF, 1u);
  EXPECT_EQ((data >> 16) & 0xFF, c.lastScanCode);
  EXPECT_EQ(data & 0xFF000000u, c.lastBits);
}

// Positions within lParam, above the repeat count in bits 0 to 15 and the scan code in bits 16 to
// 23. The constants are unsigned so that bit 31 can be set without touching a sign.
constexpr DWORD kExtended = 1u << 24;
constexpr DWORD kAlt = 1u << 29;
constexpr DWORD kWasDown = 1u << 30;
constexpr DWORD kUp = 1u << 31;

// For AltRelease the three flags add up to 0xE0000000; with scan code 0x38 and a count of 1,
// lParam is 0xE0380001. The F10 cases show that a system key message need not carry kAlt. The
// order of Ctrl and Alt matters: Ctrl pressed while Alt is held is still a system key, but a
// letter pressed with both down is a plain one.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDataTest,
    ::testing::Values(
        KeyCase{"Press", {{'A', true}}, WM_KEYDOWN, 'A', 0, 0x1E},
        KeyCase{"Release", {{'A', true}, {'A', false}}, WM_KEYUP, 'A', kWasDown | kUp, 0x1E},
        KeyCase{"Repeat", {{'Q', true}, {'Q', true}}, WM_KEYDOWN, 'Q', kWasDown, 0x10},
        KeyCase{"Arrow", {{VK_LEFT, true}}, WM_KEYDOWN, VK_LEFT, kExtended, 0x4B},
        KeyCase{"AltItself", {{VK_MENU, true}}, WM_SYSKEYDOWN, VK_MENU, kAlt, 0x38},
        KeyCase{"AltF4", {{VK_MENU, true}, {VK_F4, true}}, WM_SYSKEYDOWN, VK_F4, kAlt, 0x3E},
        KeyCase{"AltRelease",
                {{VK_MENU, true}, {VK_MENU, false}},
                WM_SYSKEYUP,
                VK_MENU,
                kAlt | kWasDown | kUp,
                0x38},
        // Ctrl with Alt is also AltGr, whose keys type characters rather than pick menus.
        KeyCase{"ControlAltLetter",
                {{VK_CONTROL, true}, {VK_MENU, true}, {'Q', true}},
                WM_KEYDOWN,
                'Q',
                0,
                0x10},
        KeyCase{"AltThenControl",
                {{VK_MENU, true}, {VK_CONTROL, true}},
                WM_SYSKEYDOWN,
                VK_CONTROL,
                kAlt,
                0x1D},
        KeyCase{"F10", {{VK_F10, true}}, WM_SYSKEYDOWN, VK_F10, 0, 0x44},
        KeyCase{"F10Release",
                {{VK_F10, true}, {VK_F10, false}},
                WM_SYSKEYUP,
                VK_F10,
                kWasDown | kUp,
                0x44},
        KeyCase{"RightControlIsGenericAndExtended",
                {{VK_RCONTROL, true}},
                WM_KEYDOWN,
                VK_CONTROL,
                kExtended,
                0x1D},
        KeyCase{"Escape", {{VK_ESCAPE, true}}, WM_KEYDOWN, VK_ESCAPE, 0, 0x01}),
    CaseName());

TEST_F(KeyboardTest, KeysGoToTheFocusWindow) {
  HWND parent = ReadyWindow();
  HWND child = Child(parent, {0, 0, 10, 10});
  SetFocus(child);
  testing::TapKey('B');
  const auto keys = RetrieveKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].hwnd, child);
  EXPECT_EQ(keys[1].hwnd, child);
}

TEST_F(KeyboardTest, WithoutFocusTheActiveWindowGetsSystemKeys) {
  HWND hwnd = ReadyWindow();
  // Clears the focus but leaves the window active, which the next line makes sure of.
  SetFocus(nullptr);
  ASSERT_EQ(GetActiveWindow(), hwnd);
  testing::TapKey('B');
  const auto keys = RetrieveKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_SYSKEYDOWN));
  EXPECT_EQ(keys[0].hwnd, hwnd);
  // Bit 29 tells the two causes of a system key message apart: set when Alt is held, clear when
  // there is merely no focus.
  EXPECT_EQ(static_cast<DWORD>(keys[0].lParam) & kAlt, 0u);
  EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_SYSKEYUP));
}

TEST_F(KeyboardTest, WithoutFocusOrActiveWindowKeysAreDiscarded) {
  testing::TapKey('B');
  // The call has to run before the state check below, because discarded events too are processed
  // only during retrieval.
  EXPECT_TRUE(RetrieveKeys().empty());
  EXPECT_FALSE(GetKeyState('B') & 0x8000);  // the release was processed too
}

TEST_F(KeyboardTest, KeyStateFollowsRetrievalAndAsyncStateFollowsInput) {
  ReadyWindow();
  testing::PressKey(VK_SHIFT);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
  EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
  RetrieveKeys();
  EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
  // The down flag is the top bit of a SHORT, so a held key also reads as negative.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  testing::ReleaseKey(VK_SHIFT);
  RetrieveKeys();
  // Compares the whole value, so the toggle bit must be clear too: Shift does not latch as Caps
  // Lock does.
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

// Alt released while a window manager held the keyboard: Return after it is a plain key.
TEST_F(KeyboardTest, KeyReleasedElsewhereIsUpWithoutAMessage) {
  ReadyWindow();
  testing::PressKey(VK_MENU);
  RetrieveKeys();
  // Clears both the retrieved and the asynchronous state. If Alt still counted as held, the Return
  // below would arrive as WM_SYSKEYDOWN; if a release were queued, there would be three messages
  // instead of two.
  layer::ForgetKeyPress(VK_MENU);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_MENU), 0);
  testing::TapKey(VK_RETURN);
  const auto keys = RetrieveKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_RETURN));
}

TEST_F(KeyboardTest, ToggleKeysFlipOnEachPress) {
  ReadyWindow();
  testing::TapKey(VK_CAPITAL);
  RetrieveKeys();
  // Exactly 1 means up and switched on.
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
  testing::PressKey(VK_CAPITAL);
  testing::PressKey(VK_CAPITAL);  // auto-repeat does not toggle
  RetrieveKeys();
  // The key is still held, so the top bit is set and the toggle bit has to be masked out. The
  // first press switched it off; had the repeat counted, it would be on again.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
}

TEST_F(KeyboardTest, MouseButtonsShowInKeyStateAndFlags) {
  HWND hwnd = ReadyWindow();
  POINT p{20, 20};
  ClientToScreen(hwnd, &p);
  testing::PressKey(VK_SHIFT);
  testing::PressMouse(testing::MouseButton::Left, p);
  testing::PressMouse(testing::MouseButton::Right, p);
  MSG msg{};
  MSG last{};
  // Retrieves everything, since the button and key state move on with retrieval, and keeps the
  // right press, which is the last event and so sees all three held.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    last = msg.message == WM_RBUTTONDOWN ? msg : last;
  EXPECT_EQ(last.wParam, static_cast<WPARAM>(MK_LBUTTON | MK_RBUTTON | MK_SHIFT));
  EXPECT_NE(GetKeyState(VK_LBUTTON) & 0x8000, 0);
}

TEST_F(KeyboardTest, CursorPositionCanBeSetAndIsClamped) {
  EXPECT_TRUE(SetCursorPos(30, 40));
  POINT p{};
  EXPECT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  SetCursorPos(-10, 5000);
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 0);
  // The limits are inclusive: 5000 ends up on row 1023, the last one of a screen 1024 rows high.
  EXPECT_EQ(p.y, 1023);
}

}  // namespace
}  // namespace quenkar::test_support
