#include "platform/core/failure_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quenkar::layer {

bool FailureTraceFromEnvironment() {
  const char* value = std::getenv("QUENKAR_TRACE");
  return value && std::strcmp(value, "1") == 0;
}

void ReportFailure(FailureTrace& trace, const char* function, DWORD error) {
  const std::size_t length = std::strlen(function);
  const bool traced =
      trace.lastCall.compare(0, length, function) == 0 && trace.lastCall[length] == '(';
  std::fprintf(stderr, "quenkar: %s failed: GetLastError %lu\n",
               traced ? trace.lastCall.c_str() : function, static_cast<unsigned long>(error));
  trace.lastCall.clear();
}

}  // namespace quenkar::layer
