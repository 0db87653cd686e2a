// Retrieval in Windows' order: posted messages, the quit flag, input, paint, timers.
#include "platform/user32/messages/message_queue.h"

#include "platform/core/clock.h"
#include "platform/user32/input/input_routing.h"
#include "platform/user32/messages/message_filter.h"
#include "platform/user32/messages/paint_messages.h"
#include "platform/user32/messages/timers.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

MSG Stamped(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const QueueState& queue = User32().queue;
  return {hwnd, message, wParam, lParam, TickCount(), queue.cursor, 0};
}

bool TakeQuit(MSG& msg, bool remove) {
  QueueState& queue = User32().queue;
  if (!queue.quitPending) return false;
  msg = Stamped(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
  if (remove) queue.quitPending = false;
  return true;
}

bool TakePaint(MSG& msg, const MessageFilter& filter, bool remove) {
  if (!FilterTakesMessage(filter, WM_PAINT)) return false;
  Window* window = FindWindowToPaint(filter);
  if (!window) return false;
  msg = Stamped(window->handle, WM_PAINT, 0, 0);
  // A paint request without an update region is delivered once; a region stays until validated.
  if (remove && window->updateRegion.Empty()) window->internalPaint = false;
  return true;
}

// A timer message only looked at becomes a posted one, as on Windows: it keeps its place ahead
// of whatever is posted after it, and the timer starts its next period.
bool TakeTimer(MSG& msg, const MessageFilter& filter, bool remove) {
  if (!FilterTakesMessage(filter, WM_TIMER)) return false;
  Timer* timer = FindDueTimer(filter, ClockNow());
  if (!timer) return false;
  msg = Stamped(timer->hwnd, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure));
  timer->due = ClockNow() + timer->period;
  if (!remove) User32().queue.posted.push_back(msg);
  return true;
}

bool Take(MSG& msg, const MessageFilter& filter, bool remove) {
  if (FilterTakesCategory(filter, QS_POSTMESSAGE | QS_ALLPOSTMESSAGE)) {
    if (TakeFirstMatching(User32().queue.posted, msg, filter, remove)) return true;
    if (TakeQuit(msg, remove)) return true;
  }
  if (FilterTakesCategory(filter, QS_INPUT) && TakeInputMessage(msg, filter, remove)) return true;
  if (FilterTakesCategory(filter, QS_PAINT) && TakePaint(msg, filter, remove)) return true;
  if (FilterTakesCategory(filter, QS_TIMER) && TakeTimer(msg, filter, remove)) return true;
  return false;
}

}  // namespace

bool RetrieveMessage(MSG& msg, const MessageFilter& filter, bool remove) {
  if (!Take(msg, filter, remove)) return false;
  QueueState& queue = User32().queue;
  queue.lastMessageTime = msg.time;
  queue.lastMessagePos = msg.pt;
  return true;
}

bool PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::deque<MSG>& posted = User32().queue.posted;
  if (posted.size() >= kPostedMessageQuota) return Fail(ERROR_NOT_ENOUGH_QUOTA, false);
  posted.push_back(Stamped(hwnd, message, wParam, lParam));
  return true;
}

}  // namespace quenkar::layer
