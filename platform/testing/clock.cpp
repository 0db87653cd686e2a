#include "platform/testing/clock.h"

#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/testing/test_stand_in.h"

namespace quenkar::testing {

void SetVirtualClock(bool on) {
  layer::ClockState& clock = layer::GetProcess().clock;
  if (clock.isVirtual == on) return;
  // Read before the flag flips, because ClockNow picks its source by that flag and would otherwise
  // return the stale virtualNow.
  const std::uint64_t now = layer::ClockNow();
  clock.isVirtual = on;
  if (on) clock.virtualNow = now;
}

void AdvanceClock(DWORD milliseconds) {
  layer::AdvanceVirtualClockTo(layer::ClockNow() + milliseconds);
}

void SetIdleHook(std::function<void()> hook) {
  StandIn().idleHook = std::move(hook);
}

}  // namespace quenkar::testing
