/*
 * Gives the layer's time in milliseconds, from a stored value while the clock is virtual and from
 * the steady clock otherwise.
 */
#include "platform/user32/clock.h"

#include <chrono>

#include "platform/core/process.h"

namespace quenkar::layer {

std::uint64_t ClockNow() {
  const ClockState& clock = GetProcess().queue.clock;
  if (clock.isVirtual) return clock.virtualNow;
  const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

void AdvanceVirtualClockTo(std::uint64_t time) {
  ClockState& clock = GetProcess().queue.clock;
  // An earlier time is ignored, so this never moves virtual time backwards.
  if (clock.isVirtual && time > clock.virtualNow) clock.virtualNow = time;
}

}  // namespace quenkar::layer
