// SetTimer and KillTimer. WM_TIMER is made at retrieval time from the timer list, so a killed
// timer never delivers and at most one WM_TIMER per timer is ever pending.
#include "platform/user32/messages/timers.h"
#include "platform/core/call_trace.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/message_filter.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

// Adding or erasing can move the elements, so a Timer pointer holds only until the list next
// changes.
std::vector<Timer>& Timers() {
  return User32().queue.timers;
}

// Thread timers have a null hwnd and stay.
void DropTimersOfDestroyedWindows() {
  std::erase_if(Timers(), [](const Timer& t) { return t.hwnd && !FindWindowObject(t.hwnd); });
}

Timer* FindTimer(HWND hwnd, UINT_PTR id) {
  for (Timer& timer : Timers())
    if (timer.hwnd == hwnd && timer.id == id) return &timer;
  return nullptr;
}

// Counts on from the last identifier given and passes over those still in use. The remainder wraps
// the count: 0x7FFFFFFE is followed by 0x7FFFFFFF, and that by 1.
UINT_PTR NewThreadTimerId() {
  QueueState& queue = User32().queue;
  do {
    // Thread timer identifiers stay in 31 bits and skip 0.
    queue.lastThreadTimerId = queue.lastThreadTimerId % 0x7FFFFFFF + 1;
  } while (FindTimer(nullptr, queue.lastThreadTimerId));
  return queue.lastThreadTimerId;
}

// A period of 0 becomes the shortest one allowed, so a timer is never due again at the very moment
// it is set.
UINT ClampPeriod(UINT elapse) {
  return std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
}

}  // namespace

Timer* FindDueTimer(const MessageFilter& filter, std::uint64_t now) {
  DropTimersOfDestroyedWindows();
  Timer* earliest = nullptr;
  for (Timer& timer : Timers()) {
    if (timer.due > now || !FilterTakesWindow(filter, timer.hwnd)) continue;
    // Strictly less, so of two timers due at the same time the one nearer the front of the list
    // wins.
    if (!earliest || timer.due < earliest->due) earliest = &timer;
  }
  return earliest;
}

// Unlike FindDueTimer this has no limit in time: the answer may lie in the future, or in the past
// for a timer that is already due.
std::optional<std::uint64_t> NextTimerDue(const MessageFilter& filter) {
  DropTimersOfDestroyedWindows();
  std::optional<std::uint64_t> next;
  for (const Timer& timer : Timers())
    if (FilterTakesWindow(filter, timer.hwnd) && (!next || timer.due < *next)) next = timer.due;
  return next;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) try {
  const EntryCall entryCall("SetTimer", hWnd, nIDEvent, uElapse, lpTimerFunc);
  if (hWnd && !ValidWindow(hWnd)) return 0;
  const UINT period = ClampPeriod(uElapse);
  // Setting a timer that exists restarts it with the new period and procedure. For a null hWnd the
  // given identifier counts only if such a thread timer is running; otherwise a fresh one replaces
  // it.
  Timer* timer = FindTimer(hWnd, nIDEvent);
  if (!timer && !hWnd) nIDEvent = NewThreadTimerId();
  if (!timer) {
    Timers().push_back({hWnd, nIDEvent, 0, 0, nullptr});
    timer = &Timers().back();
  }
  timer->period = period;
  timer->procedure = lpTimerFunc;
  timer->due = ClockNow() + period;
  // A window timer with identifier 0 exists, but success must still read as nonzero.
  return nIDEvent ? nIDEvent : 1;
} catch (...) {
  return FailForLackOfMemory(UINT_PTR{0});
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  const EntryCall entryCall("KillTimer", hWnd, uIDEvent);
  if (hWnd && !ValidWindow(hWnd)) return FALSE;
  auto& timers = Timers();
  // The identifier is compared as stored, so window timer 0, for which SetTimer answers 1, is
  // stopped with 0.
  const auto it = std::find_if(timers.begin(), timers.end(),
                               [&](const Timer& t) { return t.hwnd == hWnd && t.id == uIDEvent; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}
}
