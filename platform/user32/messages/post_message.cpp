// PostMessageA and PostQuitMessage. The quit request is a flag, not a queue entry, so that
// everything posted before or after it is retrieved first.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

// System messages whose parameters point at the sender's memory: that memory may be gone by the
// time a posted message is retrieved, so Windows refuses to post them.
bool CarriesPointers(UINT message) {
  switch (message) {
    case WM_CREATE:
    case WM_NCCREATE:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_NCCALCSIZE:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_COPYDATA:
      return true;
    default:
      return false;
  }
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const EntryCall entryCall("PostMessageA", hWnd, Msg, wParam, lParam);
  if (hWnd && !ValidWindow(hWnd)) return FALSE;
  if (CarriesPointers(Msg)) return Fail(ERROR_MESSAGE_SYNC_ONLY, FALSE);
  return FailWhenMemoryRunsOut(BOOL{FALSE},
                               [&] { return BOOL{PostToQueue(hWnd, Msg, wParam, lParam)}; });
}

void WINAPI PostQuitMessage(int nExitCode) {
  const EntryCall entryCall("PostQuitMessage", nExitCode);
  QueueState& queue = User32().queue;
  queue.quitPending = true;
  queue.quitCode = nExitCode;
}
}
