// WaitMessage: sleeps until the thread's queue has something to retrieve, leaving it there. Like
// GetMessageA it fails with ERROR_TIMEOUT on a headless display where nothing could ever arrive.
#include "platform/core/call_trace.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/messages/retrieval_arguments.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI WaitMessage() {
  const EntryCall entryCall("WaitMessage");
  const MessageFilter filter = MakeFilter(nullptr, 0, 0);
  MSG msg;
  while (!RetrieveMessage(msg, filter, false))
    if (!WaitForMessage(filter)) return Fail(ERROR_TIMEOUT, FALSE);
  return TRUE;
}
}
