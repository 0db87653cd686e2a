// Hands what was drawn into the top-level windows to the display.
#pragma once

namespace quenkar::layer {

// Presents each top-level window's pending damage and clears it. The queue calls this before
// it waits for events.
void PresentDamage();

}  // namespace quenkar::layer
