// The steps a menu loop is made of, shared by the loop and its input handling.
#pragma once

#include "platform/user32/menus/menu_loop.h"

namespace quenkar::layer {

// Opens `menu` as a new drop-down whose top-left corner, or the point the TPM_ alignment flags
// name, is at `at`, kept on the screen; it opened from the entry at `position` of the menu above.
void OpenLevel(MenuLoop& loop, HMENU menu, POINT at, int position, bool systemMenu,
               UINT alignment = 0);
// Closes the drop-downs from `first` down.
void CloseLevelsFrom(MenuLoop& loop, std::size_t first);
// Highlights an entry of an open drop-down (-1: none).
void SelectEntry(MenuLoop& loop, std::size_t level, int index, bool mouse);
// Opens the cascade of the selected entry of `level`, if it has one; selects its first entry
// when asked.
bool OpenCascade(MenuLoop& loop, std::size_t level, bool selectFirst);
// Chooses the entry, or opens its cascade; a greyed entry or a separator ends nothing.
void ChooseEntry(MenuLoop& loop, std::size_t level, int index, LPARAM point);

// The first entry of an open drop-down that is not a separator, or -1.
int FirstSelectable(const MenuLoop& loop, std::size_t level);
// The bar entry whose mnemonic is the character, or -1.
int BarEntryWithMnemonic(const MenuLoop& loop, char key);

// The bar's positions run from the system menu (kSystemEntry) through the bar's entries.
int BarEntryCount(const MenuLoop& loop);
void SelectBarEntry(MenuLoop& loop, int index, bool open, bool mouse);
// The drop-down a bar position opens.
HMENU BarEntryMenu(const MenuLoop& loop, int index);

// Input, taken by the loop instead of the windows.
void HandleMenuMouse(MenuLoop& loop, const MSG& msg);
void HandleMenuKey(MenuLoop& loop, WPARAM key);
// Whether a press at the screen point lies outside everything the loop shows: it then closes the
// menus and goes on to the window under it.
bool IsOutsideMenus(const MenuLoop& loop, POINT screen);

// Where things are on the screen.
RECT LevelRect(const MenuLevel& level);

}  // namespace quenkar::layer
