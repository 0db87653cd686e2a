#include "platform/core/clock.h"

#include <time.h>

#include "platform/core/process.h"

namespace quenkar::layer {

std::uint64_t ClockNow() {
  const ClockState& clock = GetProcess().clock;
  if (clock.isVirtual) return clock.virtualNow;
  // The coarse clock is cheap to read (every posted message is stamped) and ticks every few
  // milliseconds, finer than Windows' own tick count.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
         static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

void AdvanceVirtualClockTo(std::uint64_t time) {
  ClockState& clock = GetProcess().clock;
  if (clock.isVirtual && time > clock.virtualNow) clock.virtualNow = time;
}

}  // namespace quenkar::layer
