// PeekMessageA: one retrieval that never waits. An empty queue gives the idle hook one chance.
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/retrieval_arguments.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
  if (!lpMsg) return Fail(ERROR_NOACCESS, FALSE);
  if (!ValidRetrievalWindow(hWnd)) return FALSE;
  const MessageFilter filter = MakeFilter(hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
  const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  if (RetrieveMessage(*lpMsg, filter, remove)) return TRUE;
  auto& hook = GetProcess().queue.idleHook;
  if (!hook) return FALSE;
  const auto idle = hook;  // the hook may replace itself
  idle();
  return RetrieveMessage(*lpMsg, filter, remove) ? TRUE : FALSE;
}
}
