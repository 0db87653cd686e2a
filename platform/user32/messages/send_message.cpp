// SendMessageA and CallWindowProcA: direct calls of the window procedure on this thread.
#include "platform/user32/messages/send_message.h"
#include "platform/core/call_trace.h"

#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/message_watch.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// The procedure is passed in, not looked up from the window, so CallWindowProcA can run a
// procedure other than the window's current one.
LRESULT CallProcedure(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!User32().windows.messageWatches.empty()) {
    NotifyMessageWatches(procedure, hwnd, message, wParam, lParam);
  }
  Journal& journal = GetProcess().journal;
  // The call and its result share one depth, and a call made from inside the procedure gets the
  // next: with 2 here, both entries of this call say 2 and a nested send says 3.
  const int depth = journal.depth++;
  if (journal.Active())
    journal.Record({JournalEntry::Kind::Message, hwnd, message, wParam, lParam, 0, depth, {}});
  // A procedure that runs out of memory answers 0, as a message Windows could not deliver.
  const LRESULT result =
      FailWhenMemoryRunsOut(LRESULT{0}, [&] { return procedure(hwnd, message, wParam, lParam); });
  // Restoring the saved number, not counting down, puts the depth right whatever the nested calls
  // left in it.
  journal.depth = depth;
  // Asked afresh, because the procedure has run in between and may have changed the answer.
  if (journal.Active())
    journal.Record({JournalEntry::Kind::Result, hwnd, message, wParam, lParam, result, depth, {}});
  return result;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const EntryCall entryCall("SendMessageA", hWnd, Msg, wParam, lParam);
  Window* window = ValidWindow(hWnd);
  if (!window) return 0;
  // The window is read before the call and not touched after it, so a procedure may destroy its
  // own window.
  return CallProcedure(window->procedure, hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam) {
  const EntryCall entryCall("CallWindowProcA", lpPrevWndFunc, hWnd, Msg, wParam, lParam);
  if (!lpPrevWndFunc) return 0;
  return CallProcedure(lpPrevWndFunc, hWnd, Msg, wParam, lParam);
}
}
