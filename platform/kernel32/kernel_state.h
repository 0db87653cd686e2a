// KERNEL32's process state: the module, its embedded resources, the clock.
#pragma once

namespace quenkar::layer {

struct KernelState {};

}  // namespace quenkar::layer
