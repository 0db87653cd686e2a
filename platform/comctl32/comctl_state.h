// State of the common controls, kept outside their windows: each control's window keeps its
// extra word 0, so the state lives here, keyed by the control's handle.
#pragma once

#include <unordered_map>

#include "platform/comctl32/tab_control.h"
#include "platform/comctl32/tooltip.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

struct ComctlState {
  std::unordered_map<HWND, TabControl> tabControls;
  std::unordered_map<HWND, Tooltip> tooltips;
};

ComctlState& Comctl32();

}  // namespace quenkar::layer
