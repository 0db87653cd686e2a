// The message boxes whose modal loop runs now.
#pragma once

#include <algorithm>

#include "platform/core/process.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

inline OpenMessageBox* FindOpenMessageBox(HWND box) {
  auto& open = User32().messageBoxes.open;
  const auto it = std::find_if(open.begin(), open.end(),
                               [&](const OpenMessageBox& entry) { return entry.box == box; });
  return it == open.end() ? nullptr : &*it;
}

}  // namespace quenkar::layer
