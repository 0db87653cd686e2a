// GetMessageA: retrieval that waits until something arrives. It never blocks for ever on a
// headless display: with nothing that could ever arrive it fails with ERROR_TIMEOUT.
#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/retrieval_arguments.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (!lpMsg) return Fail(ERROR_NOACCESS, -1);
  if (!ValidRetrievalWindow(hWnd)) return -1;
  const MessageFilter filter = MakeFilter(hWnd, wMsgFilterMin, wMsgFilterMax);
  return FailWhenMemoryRunsOut(BOOL{-1}, [&]() -> BOOL {
    while (!RetrieveMessage(*lpMsg, filter, true))
      if (!WaitForMessage(filter)) return Fail(ERROR_TIMEOUT, -1);
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
  });
}
}
