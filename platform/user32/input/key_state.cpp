// GetKeyState (the keys as far as the retrieved input says) and GetAsyncKeyState (as injected).
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/user32_input.h"

using namespace quenkar::layer;

namespace {

// Moves the down flag from bit 7 to bit 15, which makes the result negative while the key is down,
// and keeps the toggle in bit 0: 0x81 becomes 0x8001.
SHORT StateWord(BYTE state) {
  WORD word = state & 0x01;
  if (state & 0x80) word |= 0x8000;
  return static_cast<SHORT>(word);
}

bool ValidKey(int vk) {
  return vk > 0 && vk < 256;
}

}  // namespace

extern "C" {

SHORT WINAPI GetKeyState(int nVirtKey) {
  const EntryCall entryCall("GetKeyState", nVirtKey);
  if (!ValidKey(nVirtKey)) return 0;
  return StateWord(User32().queue.keyState[static_cast<size_t>(nVirtKey)]);
}

SHORT WINAPI GetAsyncKeyState(int vKey) {
  const EntryCall entryCall("GetAsyncKeyState", vKey);
  if (!ValidKey(vKey)) return 0;
  // The mask drops the toggle bit, so the answer is 0 or 0x8000.
  return StateWord(User32().queue.asyncKeyState[static_cast<size_t>(vKey)] & 0x80);
}
}
