#include "platform/user32/menus/menu_script.h"

#include "platform/core/process.h"

namespace quenkar::layer {

std::optional<MenuScriptEntry> TakeMenuScriptEntry() {
  auto& script = GetProcess().menus.script;
  if (script.empty()) return std::nullopt;
  MenuScriptEntry entry = std::move(script.front());
  script.pop_front();
  return entry;
}

}  // namespace quenkar::layer
