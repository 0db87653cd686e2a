// Memory running out at the layer's edge: no std::bad_alloc leaves a Win32 entry point or a
// window procedure. The call fails as Windows' calls fail when memory runs out.
#pragma once

#include <new>
#include <stdexcept>

#include "platform/core/process.h"

namespace quenkar::layer {

// The result of `body`, or `failure` with ERROR_NOT_ENOUGH_MEMORY when memory ran out inside it.
// Whatever `body` already held is kept: the containers it grows give the strong guarantee.
template <class T, class Body>
T FailWhenMemoryRunsOut(T failure, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, failure);
  } catch (const std::length_error&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, failure);
  }
}

// The same for an entry point written as a function-try-block, which keeps its body as it is:
//   BOOL WINAPI SetPropA(...) try { ... } catch (...) { return FailForLackOfMemory(FALSE); }
// Called from the handler, it fails the call for a shortage and lets anything else go on.
template <class T>
T FailForLackOfMemory(T failure) {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, failure);
  } catch (const std::length_error&) {
    return Fail(ERROR_NOT_ENOUGH_MEMORY, failure);
  }
}

}  // namespace quenkar::layer
