// GetMessageTime and GetMessagePos: when and where the last retrieved message happened.
#include "platform/core/process.h"
#include "platform/win32/user32_messages.h"

using namespace quenkar::layer;

extern "C" {

LONG WINAPI GetMessageTime() {
  return static_cast<LONG>(GetProcess().queue.lastMessageTime);
}

DWORD WINAPI GetMessagePos() {
  const POINT pt = GetProcess().queue.lastMessagePos;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}
}
