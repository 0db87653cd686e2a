#include "platform/core/process.h"
#include "platform/core/call_trace.h"

namespace quenkar::layer {

Process* currentProcess = nullptr;

Process& StartProcess() {
  if (!currentProcess)
    currentProcess = new Process;  // never deleted: static destructors may still call the layer
  return *currentProcess;
}

void AttachToProcess(void (*detach)()) {
  GetProcess().detach.push_back(detach);
}

void ResetProcess() {
  Process*& process = currentProcess;
  if (process) {
    // A DLL's state may hold handles of the table, so the DLLs go before the shared services.
    for (auto it = process->detach.rbegin(); it != process->detach.rend(); ++it) (*it)();
    delete process;
  }
  process = new Process;
}

}  // namespace quenkar::layer

extern "C" {

DWORD WINAPI GetLastError() {
  const quenkar::layer::EntryCall entryCall("GetLastError");
  return quenkar::layer::GetProcess().lastError;
}
void WINAPI SetLastError(DWORD error) {
  const quenkar::layer::EntryCall entryCall("SetLastError", error);
  quenkar::layer::GetProcess().lastError = error;
}
}
