// GetSystemTime (UTC), GetLocalTime (the machine's time zone) and Sleep. The wall clock is the
// real one even in tests; Sleep moves the virtual clock instead of waiting while that runs.
#include <errno.h>
#include <time.h>

#include "platform/core/call_trace.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/win32/kernel32.h"

namespace {

using BrokenDown = struct tm* (*)(const time_t*, struct tm*);

// Both entry points pass their converter here. Nothing is written when out is null.
void Fill(LPSYSTEMTIME out, BrokenDown breakDown) {
  if (!out) return;
  timespec now{};
  // One reading supplies both the seconds and the milliseconds, so they cannot come from either
  // side of a second boundary.
  clock_gettime(CLOCK_REALTIME, &now);
  struct tm parts {};
  // The result counts years from 1900 and months from 0, so January 2024 comes back as 124 and 0
  // and is stored as 2024 and 1.
  breakDown(&now.tv_sec, &parts);
  *out = {static_cast<WORD>(parts.tm_year + 1900), static_cast<WORD>(parts.tm_mon + 1),
          static_cast<WORD>(parts.tm_wday),        static_cast<WORD>(parts.tm_mday),
          static_cast<WORD>(parts.tm_hour),        static_cast<WORD>(parts.tm_min),
          static_cast<WORD>(parts.tm_sec),         static_cast<WORD>(now.tv_nsec / 1000000)};
}

}  // namespace

extern "C" {

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  const quenkar::layer::EntryCall entryCall("GetSystemTime", lpSystemTime);
  Fill(lpSystemTime, gmtime_r);
}

void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  const quenkar::layer::EntryCall entryCall("GetLocalTime", lpSystemTime);
  Fill(lpSystemTime, localtime_r);
}

void WINAPI Sleep(DWORD dwMilliseconds) {
  const quenkar::layer::EntryCall entryCall("Sleep", dwMilliseconds);
  using namespace quenkar::layer;
  if (GetProcess().clock.isVirtual) {
    // ClockNow is 64 bits wide, so the sum does not wrap at 32 bits.
    AdvanceVirtualClockTo(ClockNow() + dwMilliseconds);
    return;
  }
  // 2500 ms splits into 2 s and 500000000 ns; the remainder keeps the nanoseconds below the
  // 1000000000 that nanosleep refuses.
  timespec wait{static_cast<time_t>(dwMilliseconds / 1000),
                static_cast<long>(dwMilliseconds % 1000) * 1000000};
  // An interrupted nanosleep stores the time left in wait, so each retry sleeps only the
  // remainder.
  while (nanosleep(&wait, &wait) == -1 && errno == EINTR) {
  }
}
}
