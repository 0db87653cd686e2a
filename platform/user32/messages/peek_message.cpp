// PeekMessageA: one retrieval that never waits. With nothing queued it presents what has been
// painted and takes the display's pending input, as Windows' PeekMessage takes input into the
// queue, so a loop that only polls still sees the user and shows its window; then the idle hook
// gets one chance.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/retrieval_arguments.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/user32/user32_state.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
  const EntryCall entryCall("PeekMessageA", lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
  if (!lpMsg) return Fail(ERROR_NOACCESS, FALSE);
  if (!ValidRetrievalWindow(hWnd)) return FALSE;
  const MessageFilter filter = MakeFilter(hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
  const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  return FailWhenMemoryRunsOut(BOOL{FALSE}, [&]() -> BOOL {
    if (RetrieveMessage(*lpMsg, filter, remove)) return TRUE;
    PresentDamage();
    GetDisplay().WaitForEvents(0);
    if (RetrieveMessage(*lpMsg, filter, remove)) return TRUE;
    UserStandIn* standIn = User32().standIn;
    if (!standIn || !standIn->Idle()) return FALSE;
    return RetrieveMessage(*lpMsg, filter, remove) ? TRUE : FALSE;
  });
}
}
