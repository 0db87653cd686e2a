// The "MDIClient" window class.
#pragma once

namespace quenkar::layer {

void RegisterMdiClientClass();

}  // namespace quenkar::layer
