// Key events become WM_KEYDOWN/WM_KEYUP for the focus window, or WM_SYSKEYDOWN/WM_SYSKEYUP when
// Alt is held without Ctrl, for F10 and Alt itself, and for the active window when nothing has
// the focus. Ctrl with Alt is AltGr's pair too, whose keys type characters, not menu commands.
#include "platform/user32/input/key_routing.h"

#include <vector>

#include "platform/user32/input/input_routing.h"
#include "platform/user32/input/key_codes.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

void UpdateKeyState(UINT vk, UINT generic, bool down, bool wasDown) {
  auto& state = User32().queue.keyState;
  const std::vector<UINT> keys =
      vk == generic ? std::vector<UINT>{vk} : std::vector<UINT>{vk, generic};
  for (const UINT key : keys) {
    if (down) {
      if (!wasDown && IsToggleKey(key)) state[key] ^= kToggled;
      state[key] |= kDown;
    } else {
      state[key] &= static_cast<BYTE>(~kDown);
    }
  }
}

// A real keyboard's own scan code wins over the US layout's (the keypad's Enter is extended).
LPARAM KeyData(const InputEvent& event, bool down, bool wasDown, bool altContext) {
  const KeyHardware& hardware = event.hardware;
  const bool known = hardware.scanCode != 0;
  DWORD data = 1 | ((known ? hardware.scanCode : ScanCode(event.virtualKey)) << 16);
  if (known ? hardware.extended : IsExtendedKey(event.virtualKey)) data |= 1u << 24;
  if (altContext) data |= 1u << 29;
  if (!down || wasDown) data |= 1u << 30;
  if (!down) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

// The character of this press, for TranslateMessage to find by the message's scan code.
void RememberTypedCharacter(LPARAM keyData, const KeyHardware& hardware) {
  const std::size_t key = (static_cast<DWORD>(keyData) >> 16) & 0x1FF;
  User32().queue.typedCharacters[key] = hardware.knowsCharacter ? hardware.character : -1;
}

}  // namespace

std::optional<MSG> ConvertKeyEvent(const InputEvent& event) {
  QueueState& queue = User32().queue;
  const UINT vk = event.virtualKey;
  const UINT generic = GenericKey(vk);
  const bool down = event.kind == InputEvent::Kind::KeyDown;
  const bool wasDown = (queue.keyState[generic] & kDown) != 0;
  const bool altBefore = (queue.keyState[VK_MENU] & kDown) != 0;
  const bool controlBefore = (queue.keyState[VK_CONTROL] & kDown) != 0;
  UpdateKeyState(vk, generic, down, wasDown);
  // A release counts as made with Alt when Alt was down before it (so Alt's own release does).
  const bool alt = down ? (queue.keyState[VK_MENU] & kDown) != 0 : altBefore;

  const WindowState& windows = User32().windows;
  HWND target = FindWindowObject(windows.focus) ? windows.focus : nullptr;
  bool system = (alt && !controlBefore) || generic == VK_F10;
  if (!target) {
    if (!FindWindowObject(windows.active)) return std::nullopt;
    target = windows.active;
    system = true;
  }
  const UINT message =
      system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  const LPARAM keyData = KeyData(event, down, wasDown, system && alt);
  if (down) RememberTypedCharacter(keyData, event.hardware);
  return MSG{target, message, generic, keyData, static_cast<DWORD>(event.time), queue.cursor, 0};
}

}  // namespace quenkar::layer
