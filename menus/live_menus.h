// The menu items and menus that exist. They reference each other without owning one another, so
// one going away is taken out of every live item and menu that still names it: a later command
// lookup never reaches a destroyed item.
#pragma once

#include "menus/menu_container.h"
#include "menus/menu_item.h"

namespace quenkar {

void RegisterMenuItem(TMenuItem& item);
void ForgetMenuItem(TMenuItem& item);
void RegisterMenuContainer(TMenuContainer& menu);
void ForgetMenuContainer(TMenuContainer& menu);

}  // namespace quenkar
