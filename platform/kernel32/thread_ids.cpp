// Thread and process identifiers come from the kernel: stable for the thread's life, nonzero.
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/win32/kernel32.h"

extern "C" {

DWORD WINAPI GetCurrentThreadId() {
  return static_cast<DWORD>(syscall(SYS_gettid));
}

DWORD WINAPI GetCurrentProcessId() {
  return static_cast<DWORD>(getpid());
}
}
