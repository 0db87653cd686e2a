/*
 * Reposts to the message's window first; without one, or on failure, uses PostQuitMessage.
 */
#include "application/quit_message.h"

namespace quenkar {

void PostQuitAgain(const MSG& quit) {
  if (quit.hwnd && ::PostMessageA(quit.hwnd, WM_QUIT, quit.wParam, quit.lParam)) return;
  ::PostQuitMessage(static_cast<int>(quit.wParam));
}

}  // namespace quenkar
