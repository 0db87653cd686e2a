// Menus live in the handle table; this is what the thread keeps besides them.
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

struct MenuLoop;

struct MenuState {
  bool tracking = false;             // a menu loop runs; only one at a time
  MenuLoop* loop = nullptr;          // the loop the user drives, while it runs
  HFONT defaultEntryFont = nullptr;  // the bold font of default entries, made on first use
  // The bar entry under the pointer while no menu is open: drawn raised.
  HWND hotOwner = nullptr;
  int hotEntry = -1;
};

}  // namespace quenkar::layer
