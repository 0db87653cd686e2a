// TranslateMessage: a key press that gives a character posts WM_CHAR (WM_SYSCHAR for a system
// key) right behind it, so it is retrieved before the key's release.
#include "platform/core/process.h"
#include "platform/user32/key_characters.h"
#include "platform/user32/message_queue.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (!lpMsg) return FALSE;
  switch (lpMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const Modifiers modifiers = ModifiersFromKeyState(GetProcess().queue.keyState);
      const char character = CharacterForKey(static_cast<UINT>(lpMsg->wParam), modifiers);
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
