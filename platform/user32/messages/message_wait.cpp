// What a retrieval does when nothing is there. Pending damage is presented first, so that what
// the program drew is on screen while it waits.
#include "platform/user32/messages/message_wait.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/timers.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

bool SomethingAvailable(const MessageFilter& filter) {
  MSG msg;
  return RetrieveMessage(msg, filter, false);
}

bool StandInActed() {
  UserStandIn* standIn = User32().standIn;
  return standIn && standIn->Idle();
}

bool WaitForTimer(std::uint64_t due) {
  if (GetProcess().clock.isVirtual) {
    AdvanceVirtualClockTo(due);
    return true;
  }
  const std::uint64_t now = ClockNow();
  const std::uint64_t wait = due > now ? due - now : 0;
  const int timeout =
      static_cast<int>(std::min<std::uint64_t>(wait, std::numeric_limits<int>::max()));
  return GetDisplay().WaitForEvents(timeout);
}

}  // namespace

bool WaitForMessage(const MessageFilter& filter) {
  PresentDamage();
  if (StandInActed() && SomethingAvailable(filter)) return true;
  if (const auto due = NextTimerDue(filter)) return WaitForTimer(*due);
  // Nothing can ever arrive on a headless display: report it rather than hang.
  if (!GetDisplay().ReceivesInput()) return false;
  return GetDisplay().WaitForEvents(-1);
}

bool WaitAfterShortage(const MessageFilter& filter) {
  if (StandInActed()) return true;
  const std::uint64_t soon = ClockNow() + kShortagePause;
  if (const auto due = NextTimerDue(filter)) return WaitForTimer(std::min(*due, soon));
  if (!GetDisplay().ReceivesInput()) return false;
  GetDisplay().WaitForEvents(kShortagePause);
  return true;
}

}  // namespace quenkar::layer
