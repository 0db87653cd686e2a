/*
 * Reads the switch for failure reports from the environment and prints a failed call as one line
 * on stderr.
 */
#include "platform/core/failure_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quenkar::layer {

bool FailureTraceFromEnvironment() {
  const char* value = std::getenv("QUENKAR_TRACE");
  return value && std::strcmp(value, "1") == 0;
}

void ReportFailure(const FailureTrace& trace, const char* function, DWORD error) {
  // Outside any noted entry point, the bare function name stands in.
  const std::string call = trace.call ? trace.call->format(*trace.call) : function;
  std::fprintf(stderr, "quenkar: %s failed: GetLastError %lu\n", call.c_str(),
               static_cast<unsigned long>(error));
}

}  // namespace quenkar::layer
