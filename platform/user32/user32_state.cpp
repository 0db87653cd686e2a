#include "platform/user32/user32_state.h"

#include "platform/core/process.h"

namespace quenkar::layer {

User32State& User32() {
  return DllState<User32State>();
}

}  // namespace quenkar::layer
