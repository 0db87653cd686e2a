/*
 * Pumps the thread's messages until GetMessageA returns 0 or -1, offering each one to
 * IsDialogMessageA first so dialog keys aren't dispatched twice.
 */
#include "application/application.h"

#include <cstdlib>

namespace quenkar {

TApplication& Application = *new TApplication;

std::int32_t Run(TApplication&) {
  MSG message{};
  for (;;) {
    const BOOL result = ::GetMessageA(&message, nullptr, 0, 0);
    if (result <= 0) return result;
    if (::IsDialogMessageA(message.hwnd, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void Terminate(TApplication&) {
  ::PostQuitMessage(0);
  std::exit(1);
}

}  // namespace quenkar
