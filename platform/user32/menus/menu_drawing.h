// How menus look, classic style: drop-downs with their raised edge, separators, check and radio
// marks, greyed entries, cascade arrows and underlined mnemonics, and the entries of a menu bar
// with the highlight of the one the user is on.
#pragma once

#include "platform/user32/menus/menu_layout.h"

namespace quenkar::layer {

// The whole drop-down into its window DC.
void DrawPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int selected);
// One entry, highlighted or not.
void DrawPopupEntry(HDC hdc, const Menu& menu, const PopupLayout& layout, int index, bool selected);

// How the entry the user is on shows on the bar: raised while only selected, sunken while its
// drop-down is open.
enum class BarHighlight { None, Raised, Sunken };
void DrawMenuBar(HDC hdc, const Menu& bar, const RECT& band, int selected, BarHighlight look);

}  // namespace quenkar::layer
