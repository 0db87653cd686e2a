// Where the entries of a menu bar and of a drop-down sit: one layout serves drawing and hit
// testing, so what the user sees is what a click finds.
#pragma once

#include <string>
#include <vector>

#include "platform/user32/menus/menu.h"
#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// An entry's text split at its tab: the label and the right-aligned shortcut text.
struct EntryText {
  std::string label;
  std::string shortcut;
};
EntryText SplitEntryText(const MenuItem& item);

// A drop-down's entries in its client coordinates (which are its window coordinates).
struct PopupLayout {
  SIZE size{0, 0};
  std::vector<RECT> items;
  int textLeft = 0;      // where labels start
  int shortcutLeft = 0;  // where shortcut texts start
};
PopupLayout LayOutPopup(const Menu& menu);

// The bar band of a top-level window with a menu bar, in window coordinates.
RECT MenuBarBand(const Window& window);
// The bar's entries inside `band`, in the same coordinates; entries that show nothing are empty.
std::vector<RECT> LayOutMenuBar(const Menu& bar, const RECT& band);

// The entry of the layout under the point, or -1.
int EntryAt(const std::vector<RECT>& items, POINT point);

// The font of menus, and its bold form for the default entry.
HFONT MenuFont();
HFONT DefaultEntryFont();

// The character after the single '&' of a label, upper-cased; 0 when it has none.
char Mnemonic(const std::string& label);

}  // namespace quenkar::layer
