// A choice made in a popup menu for the user (by the user's stand-in): a command, a path
// through the drop-downs, or cancelling.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct MenuScriptEntry {
  enum class Kind { Command, Path, Cancel };
  Kind kind = Kind::Cancel;
  UINT command = 0;               // Command: the identifier of the item to choose
  std::vector<std::size_t> path;  // Path: positions through drop-downs, the last one chosen
};

}  // namespace quenkar::layer
