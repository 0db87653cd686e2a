/*
 * Gives KERNEL32's functions access to the state that DllState keeps.
 */
#include "platform/kernel32/kernel_state.h"

#include "platform/core/process.h"

namespace quenkar::layer {

KernelState& Kernel32() {
  return DllState<KernelState>();
}

}  // namespace quenkar::layer
