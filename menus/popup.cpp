// Showing a context menu at a screen point.
#include "menus/popup_menu.h"

namespace quenkar {

// Flags 0: top-left corner at the point, entries chosen with the left button; the chosen
// command reaches the window as an ordinary WM_COMMAND once the menu has closed.
void Popup(TPopupMenu& menu, std::int32_t x, std::int32_t y) {
  if (!menu.Window) return;
  ::TrackPopupMenuEx(menu.Handle, 0, x, y, menu.Window, nullptr);
}

}  // namespace quenkar
