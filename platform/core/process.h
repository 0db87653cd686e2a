// The layer's process: the services every DLL shares (handles, journal, last error, clock) and
// the list of DLLs attached to it. Created on first use and never destroyed, so that static
// destructors of the program can still call into the layer.
#pragma once

#include <vector>

#include "platform/core/clock.h"
#include "platform/core/failure_trace.h"
#include "platform/core/handle_table.h"
#include "platform/core/journal.h"

namespace quenkar::layer {

struct Process {
  HandleTable handles;
  Journal journal;
  DWORD lastError = 0;
  FailureTrace failureTrace;
  ClockState clock;
  // What each attached DLL runs when the process is reset, in the order they attached.
  std::vector<void (*)()> detach;
  // Entry points: how many have begun (each one a new number), how many are running now, and
  // what runs as each returns, told how deep it was (GDI writes drawing back into the bits
  // of DIB sections there).
  unsigned long long entriesBegun = 0;
  int entryDepth = 0;
  void (*entryReturns)(int depth) = nullptr;
};

// The process made by the first use or the last reset; null before either.
extern Process* currentProcess;
// Makes the process at its first use.
Process& StartProcess();

// The process, made on first use. Inline: every handle lookup starts here.
inline Process& GetProcess() {
  return currentProcess ? *currentProcess : StartProcess();
}

// DllMain's role: a DLL attaches when its state is first used, and `detach` drops that state.
void AttachToProcess(void (*detach)());

// Detaches every DLL, the last attached first, and starts a fresh process (tests start here).
void ResetProcess();

// The state a DLL owns: made on first use and attached to the process, so that a reset drops it.
// Each DLL instantiates it once, behind its own accessor (User32(), Gdi(), ...).
template <class State>
State& DllState() {
  static State* state = nullptr;
  if (!state) {
    state = new State;  // never deleted but by a reset: static destructors may still call the layer
    AttachToProcess([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}

// Sets the thread's last error; returns `result` so failures read `return Fail(ERROR_X, FALSE)`.
// With QUENKAR_TRACE=1 the failure is reported, naming the function it happened in.
template <class T>
T Fail(DWORD error, T result, const char* function = __builtin_FUNCTION()) {
  Process& process = GetProcess();
  process.lastError = error;
  if (process.failureTrace.enabled) ReportFailure(process.failureTrace, function, error);
  return result;
}

}  // namespace quenkar::layer
