// GetMessageA: retrieval that waits until something arrives. It never blocks for ever on a
// headless display: with nothing that could ever arrive it fails with ERROR_TIMEOUT.
//
// GetMessage fails for bad arguments, and a program's loop ends when it does. A shortage of
// memory inside its own work (presenting, converting input, a display event) is not such an
// error: the piece that ran out is dropped and the call waits again, so a shortage that passes
// does not end the program. Where nothing could arrive any more, or memory is still short after
// the pause, it fails with ERROR_NOT_ENOUGH_MEMORY.
#include <new>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/messages/retrieval_arguments.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  const EntryCall entryCall("GetMessageA", lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
  if (!lpMsg) return Fail(ERROR_NOACCESS, -1);
  if (!ValidRetrievalWindow(hWnd)) return -1;
  const MessageFilter filter = MakeFilter(hWnd, wMsgFilterMin, wMsgFilterMax);
  return FailWhenMemoryRunsOut(BOOL{-1}, [&]() -> BOOL {
    for (;;) {
      try {
        if (RetrieveMessage(*lpMsg, filter, true)) return lpMsg->message == WM_QUIT ? FALSE : TRUE;
        if (!WaitForMessage(filter)) return Fail(ERROR_TIMEOUT, -1);
        continue;
      } catch (const std::bad_alloc&) {
        // the piece that ran out is dropped; the wait goes on
      }
      if (!WaitAfterShortage(filter)) return Fail(ERROR_NOT_ENOUGH_MEMORY, -1);
    }
  });
}
}
