// The layer's clock: real milliseconds since the machine started, or a virtual clock for tests
// that moves only when a test advances it or a retrieval waits for a timer.
#pragma once

#include <cstdint>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct ClockState {
  bool isVirtual = false;  // tests run on a clock that moves only when told to
  std::uint64_t virtualNow = 0;
};

std::uint64_t ClockNow();

// What GetTickCount reports: the clock, wrapping after about 49.7 days as on Windows.
inline DWORD TickCount() {
  return static_cast<DWORD>(ClockNow());
}

// Moves the virtual clock forward to `time` (never backward); no effect on the real clock.
void AdvanceVirtualClockTo(std::uint64_t time);

}  // namespace quenkar::layer
