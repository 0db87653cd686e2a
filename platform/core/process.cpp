#include "platform/core/process.h"

namespace quenkar::layer {

namespace {

Process*& Instance() {
  static Process* process = nullptr;
  return process;
}

}  // namespace

Process& GetProcess() {
  Process*& process = Instance();
  if (!process)
    process = new Process;  // never deleted: static destructors may still call the layer
  return *process;
}

void AttachToProcess(void (*detach)()) {
  GetProcess().detach.push_back(detach);
}

void ResetProcess() {
  Process*& process = Instance();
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
  return quenkar::layer::GetProcess().lastError;
}
void WINAPI SetLastError(DWORD error) {
  quenkar::layer::GetProcess().lastError = error;
}
}
