// GetTickCount and GetTickCount64: the layer's clock (virtual in tests).
#include "platform/core/call_trace.h"
#include "platform/core/clock.h"
#include "platform/win32/kernel32.h"

extern "C" {

DWORD WINAPI GetTickCount() {
  const quenkar::layer::EntryCall entryCall("GetTickCount");
  return quenkar::layer::TickCount();
}

ULONGLONG WINAPI GetTickCount64() {
  const quenkar::layer::EntryCall entryCall("GetTickCount64");
  return quenkar::layer::ClockNow();
}
}
