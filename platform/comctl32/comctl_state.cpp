/*
 * Reaches the state shared by the common controls through DllState.
 */
#include "platform/comctl32/comctl_state.h"

#include "platform/core/process.h"

namespace quenkar::layer {

ComctlState& Comctl32() {
  return DllState<ComctlState>();
}

}  // namespace quenkar::layer
