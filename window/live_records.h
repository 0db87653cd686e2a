// The window records that exist. Records point at each other (parent, children) without owning
// one another, so a record going away must be taken out of every record that still names it.
#pragma once

#include "window/window.h"

namespace quenkar {

void RegisterRecord(TWindow& window);
// Unregisters the record; no live record keeps it as a child or as its parent afterwards.
void ForgetRecord(TWindow& window);

}  // namespace quenkar
