// What every GDI object shares: stock objects live for ever, and an object selected into a DC
// outlives DeleteObject until the last DC lets go of it.
#pragma once

#include "platform/core/handle_table.h"

namespace quenkar::layer {

struct GdiObject : HandleObject {
  bool stock = false;          // stock objects and system colour brushes are never destroyed
  bool deletePending = false;  // DeleteObject came while selected; invisible to the API from then
  int selections = 0;          // how many DC states (current or saved) hold it; 0 for stock
};

}  // namespace quenkar::layer
