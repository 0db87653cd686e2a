// MessageBeep: every sound is the display's one beep; the headless screen has none.
#include "platform/core/call_trace.h"
#include "platform/display/display.h"
#include "platform/win32/user32_dialogs.h"

extern "C" {

BOOL WINAPI MessageBeep(UINT) {
  const quenkar::layer::EntryCall entryCall("MessageBeep");
  quenkar::layer::GetDisplay().Beep();
  return TRUE;
}
}
