// What a menu loop does when no one is there to use the menu: the next entry of the menu script
// that tests fill, if any.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct MenuScriptEntry {
  enum class Kind { Command, Path, Cancel };
  Kind kind = Kind::Cancel;
  UINT command = 0;               // Command: the identifier of the item to choose
  std::vector<std::size_t> path;  // Path: positions through drop-downs, the last one chosen
};

// Takes the oldest entry; none when the script is empty.
std::optional<MenuScriptEntry> TakeMenuScriptEntry();

}  // namespace quenkar::layer
