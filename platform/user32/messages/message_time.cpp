// GetMessageTime and GetMessagePos: when and where the last retrieved message happened.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/user32_messages.h"

using namespace quenkar::layer;

extern "C" {

// RetrieveMessage stores this time for messages it only looked at, too.
LONG WINAPI GetMessageTime() {
  const EntryCall entryCall("GetMessageTime");
  return static_cast<LONG>(User32().queue.lastMessageTime);
}

// x goes in the low word and y in the high word. Negative coordinates keep their 16-bit pattern,
// so x = -5 becomes 0xFFFB.
DWORD WINAPI GetMessagePos() {
  const EntryCall entryCall("GetMessagePos");
  const POINT pt = User32().queue.lastMessagePos;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}
}
