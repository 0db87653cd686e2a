// Thread and process identifiers come from the kernel: stable for the thread's life, nonzero.
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/core/call_trace.h"
#include "platform/win32/kernel32.h"

extern "C" {

DWORD WINAPI GetCurrentThreadId() {
  const quenkar::layer::EntryCall entryCall("GetCurrentThreadId");
  return static_cast<DWORD>(syscall(SYS_gettid));
}

DWORD WINAPI GetCurrentProcessId() {
  const quenkar::layer::EntryCall entryCall("GetCurrentProcessId");
  return static_cast<DWORD>(getpid());
}
}
