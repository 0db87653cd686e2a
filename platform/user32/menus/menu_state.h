// Menus live in the handle table; this is what the thread keeps besides them.
#pragma once

#include <deque>

#include "platform/user32/menus/menu_script.h"

namespace quenkar::layer {

struct MenuState {
  bool tracking = false;  // a menu loop runs; only one at a time
  std::deque<MenuScriptEntry> script;
};

}  // namespace quenkar::layer
