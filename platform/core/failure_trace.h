// QUENKAR_TRACE=1: every layer call that fails is reported on stderr, one line each, with its
// arguments and the GetLastError code it leaves.
#pragma once

#include <string>

#include "platform/win32/base.h"

namespace quenkar::layer {

bool FailureTraceFromEnvironment();

// An entry point being run, kept for the report in case it fails; its arguments are formatted
// only then, as "Name(arg, ...)".
struct CallNote {
  std::string (*format)(const CallNote& note);
  const CallNote* outer = nullptr;  // the entry point that called this one, if any
};

struct FailureTrace {
  bool enabled = FailureTraceFromEnvironment();  // read when the process starts
  const CallNote* call = nullptr;                // the innermost entry point running, while enabled
};

// `function` is where the failure happened; the line names the entry point running, when the
// failure happened inside one.
void ReportFailure(const FailureTrace& trace, const char* function, DWORD error);

}  // namespace quenkar::layer
