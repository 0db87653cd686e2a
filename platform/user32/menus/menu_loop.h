// The modal menu loop a user drives: drop-downs shown as the layer's own popup windows, the menu
// bar's entries tracked, mouse and keyboard taken from the queue while it runs, and the messages
// Windows sends the owner on the way (selection, opening, closing).
#pragma once

#include <optional>
#include <vector>

#include "platform/user32/menus/menu_layout.h"

namespace quenkar::layer {

// One open drop-down.
struct MenuLevel {
  HMENU menu = nullptr;
  HWND window = nullptr;  // the popup window that shows it
  PopupLayout layout;
  POINT origin{};  // the window's top-left corner on the screen
  int selected = -1;
};

// The choice a loop ends with.
struct MenuChoice {
  UINT command = 0;
  bool system = false;  // from the system menu: a WM_SYSCOMMAND rather than a WM_COMMAND
  LPARAM point = 0;     // the screen point of a mouse choice, 0 from the keyboard
};

struct MenuLoop {
  static constexpr int kNone = -2;
  static constexpr int kSystemEntry = -1;  // the system menu, left of the bar's first entry

  HWND owner = nullptr;
  UINT flags = 0;      // TPM_ flags of a pop-up menu
  bool onBar = false;  // the loop of the window's bar and system menu
  HMENU bar = nullptr;
  int barSelected = kNone;
  bool barOpen = false;   // the selected bar entry's drop-down is open
  bool keepOpen = false;  // the press that opened the drop-down is still to come up
  std::vector<MenuLevel> levels;
  bool ended = false;
  std::optional<MenuChoice> choice;
};

// Pop-up menu: the menu's top-left corner (or the point its alignment flags name) at the point.
std::optional<MenuChoice> RunPopupMenuLoop(HWND owner, HMENU menu, UINT flags, POINT at);

// The bar and system menu of `owner` from the keyboard: `key` 0 selects the first entry, ' ' opens
// the system menu, any other character opens the bar entry whose mnemonic it is.
std::optional<MenuChoice> RunKeyboardMenuLoop(HWND owner, char key);
// From a press on the bar or on the system-menu icon at the screen point.
std::optional<MenuChoice> RunMouseMenuLoop(HWND owner, bool systemMenu, POINT press);

// Ends the running loop, if any, without a choice.
void CancelMenuLoop();
// Ends the running loop if `owner` runs it: a window's cancel mode ends its own menus only.
void CancelMenuLoopOf(HWND owner);

// Where an entry of the owner's bar, or of a shown drop-down, is on the screen.
bool MenuItemRect(HWND owner, HMENU menu, UINT item, RECT& rect);

// The running loop, while one runs.
MenuLoop* RunningMenuLoop();

}  // namespace quenkar::layer
