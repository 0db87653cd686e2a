// PostMessageA and PostQuitMessage. The quit request is a flag, not a queue entry, so that
// everything posted before or after it is retrieved first.
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd && !ValidWindow(hWnd)) return FALSE;
  PostToQueue(hWnd, Msg, wParam, lParam);
  return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
  QueueState& queue = GetProcess().queue;
  queue.quitPending = true;
  queue.quitCode = nExitCode;
}
}
