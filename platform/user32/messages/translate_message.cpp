// TranslateMessage: a key press that gives a character posts WM_CHAR (WM_SYSCHAR for a system
// key) right behind it, so it is retrieved before the key's release.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/user32/input/key_characters.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/user32_state.h"

using namespace quenkar::layer;

namespace {

// Ctrl with Alt is AltGr on Windows: a printable character of the layout is what it types.
bool LayoutCharacterCounts(short typed, const Modifiers& modifiers) {
  if (typed < 0) return false;
  if (!modifiers.control) return true;
  return modifiers.alt && typed >= 0x20 && typed != 0x7F;
}

// What the keyboard typed with this press, in its own layout; the US layout's character when it
// said nothing. Control characters come from the US rules on every layout.
char TypedCharacter(const MSG& msg, const Modifiers& modifiers) {
  const std::size_t key = (static_cast<DWORD>(msg.lParam) >> 16) & 0x1FF;
  const short typed = User32().queue.typedCharacters[key];
  if (LayoutCharacterCounts(typed, modifiers)) return static_cast<char>(typed);
  return CharacterForKey(static_cast<UINT>(msg.wParam), modifiers);
}

}  // namespace

extern "C" {

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  const EntryCall entryCall("TranslateMessage", lpMsg);
  if (!lpMsg) return FALSE;
  switch (lpMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const Modifiers modifiers = ModifiersFromKeyState(User32().queue.keyState);
      const char character = TypedCharacter(*lpMsg, modifiers);
      if (character) {
        const UINT message = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        PostToQueue(lpMsg->hwnd, message, static_cast<unsigned char>(character), lpMsg->lParam);
      }
      return TRUE;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return TRUE;
    default:
      return FALSE;
  }
}
}
