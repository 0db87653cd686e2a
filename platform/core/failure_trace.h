// QUENKAR_TRACE=1: every layer call that fails is reported on stderr, one line each, with its
// arguments where the call is traced and the GetLastError code it leaves.
#pragma once

#include <string>

#include "platform/win32/base.h"

namespace quenkar::layer {

bool FailureTraceFromEnvironment();

struct FailureTrace {
  bool enabled = FailureTraceFromEnvironment();  // read when the process starts
  std::string lastCall;  // the latest traced call, "Name(arg, ...)", while enabled
};

// `function` is the function that failed; the line names the traced call when it is that one.
void ReportFailure(FailureTrace& trace, const char* function, DWORD error);

}  // namespace quenkar::layer
