// Answering menu loops: each TrackPopupMenuEx takes the oldest answer; with none it cancels.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::testing {

void ChooseMenuCommand(UINT command);                // the item with that identifier
void ChooseMenuPath(std::vector<std::size_t> path);  // positions through drop-downs
void CancelMenu();

}  // namespace quenkar::testing
