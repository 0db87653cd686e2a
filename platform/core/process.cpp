#include "platform/core/process.h"

#include "platform/display/open_display.h"

namespace quenkar::layer {

namespace {

Process*& Instance() {
  static Process* process = nullptr;
  return process;
}

}  // namespace

Process& GetProcess() {
  Process*& process = Instance();
  if (!process) {
    process = new Process;  // never deleted: static destructors may still call the layer
    process->display = OpenDisplay();
  }
  return *process;
}

void ResetProcess(std::unique_ptr<Display> display) {
  Process*& process = Instance();
  delete process;
  process = new Process;
  process->display = std::move(display);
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
