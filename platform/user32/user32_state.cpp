/*
 * Points the layer's events at the state's own member for as long as the state lives.
 */
#include "platform/user32/user32_state.h"

#include "platform/core/process.h"

namespace quenkar::layer {

User32State::User32State() {
  SetLayerEvents(&displayEvents);
}

User32State::~User32State() {
  SetLayerEvents(nullptr);
}

User32State& User32() {
  return DllState<User32State>();
}

}  // namespace quenkar::layer
