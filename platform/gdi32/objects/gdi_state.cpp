/*
 * Hands out the one GdiState that DllState keeps for GDI.
 */
#include "platform/gdi32/objects/gdi_state.h"

#include "platform/core/process.h"

namespace quenkar::layer {

GdiState& Gdi() {
  return DllState<GdiState>();
}

}  // namespace quenkar::layer
