// DispatchMessageA: into the window procedure, or into the TIMERPROC a WM_TIMER carries.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/clock.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/send_message.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_messages.h"

using namespace quenkar::layer;

namespace {

// A WM_TIMER's lParam is only called when a timer of that window was set with it: a posted
// WM_TIMER with an arbitrary lParam must not become a call to an arbitrary address.
bool IsRegisteredTimerProcedure(HWND hwnd, LPARAM lParam) {
  const auto& timers = User32().queue.timers;
  return std::any_of(timers.begin(), timers.end(), [&](const Timer& timer) {
    return timer.hwnd == hwnd && reinterpret_cast<LPARAM>(timer.procedure) == lParam;
  });
}

LRESULT DispatchTimerProcedure(const MSG& msg) {
  if (msg.hwnd && !ValidWindow(msg.hwnd)) return 0;
  if (!IsRegisteredTimerProcedure(msg.hwnd, msg.lParam)) return 0;
  const auto procedure = reinterpret_cast<TIMERPROC>(msg.lParam);
  return FailWhenMemoryRunsOut(LRESULT{0}, [&] {
    procedure(msg.hwnd, WM_TIMER, msg.wParam, TickCount());
    return LRESULT{0};
  });
}

}  // namespace

extern "C" {

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  const EntryCall entryCall("DispatchMessageA", lpMsg);
  if (!lpMsg) return Fail(ERROR_NOACCESS, 0);
  if (lpMsg->message == WM_QUIT) return 0;
  if (lpMsg->message == WM_TIMER && lpMsg->lParam) return DispatchTimerProcedure(*lpMsg);
  if (!lpMsg->hwnd) return 0;
  Window* window = ValidWindow(lpMsg->hwnd);
  if (!window) return 0;
  return CallProcedure(window->procedure, lpMsg->hwnd, lpMsg->message, lpMsg->wParam,
                       lpMsg->lParam);
}
}
