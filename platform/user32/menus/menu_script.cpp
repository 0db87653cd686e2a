/*
 * Hands out the queued menu choices one at a time, oldest first, and nothing once the queue is
 * empty.
 */
#include "platform/user32/menus/menu_script.h"

#include "platform/core/process.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

std::optional<MenuScriptEntry> TakeMenuScriptEntry() {
  auto& script = User32().menus.script;
  if (script.empty()) return std::nullopt;
  MenuScriptEntry entry = std::move(script.front());
  script.pop_front();
  return entry;
}

}  // namespace quenkar::layer
