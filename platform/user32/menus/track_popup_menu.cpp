// TrackPopupMenuEx: the menu loop the user drives, or, when the user's stand-in chooses, the
// loop's messages and the stand-in's choice.
#include <optional>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lookup.h"
#include "platform/user32/menus/menu_loop.h"
#include "platform/user32/menus/menu_script.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

// Separators, disabled items and items that open a drop-down can't be chosen; both kinds of
// scripted choice end in this test.
bool Choosable(const MenuItem& item) {
  return !(item.type & MFT_SEPARATOR) && !(item.state & MFS_DISABLED) && !SubMenuOf(item);
}

// The flags travel in the high word of WM_MENUSELECT's wParam, hence the cut to 16 bits. An item
// with a drop-down gets MF_POPUP added here.
UINT MenuSelectFlags(const MenuItem& item) {
  return (item.type | item.state | (SubMenuOf(item) ? MF_POPUP : 0)) & 0xFFFF;
}

// Follows the stand-in's choice through the menu, sending what opening drop-downs sends. Returns
// the chosen item, or nothing for a cancel or an entry naming no choosable item.
std::optional<UINT> ScriptedChoice(HWND hwnd, HMENU root, const MenuScriptEntry& entry,
                                   std::vector<HMENU>& opened) {
  if (entry.kind == MenuScriptEntry::Kind::Cancel) return std::nullopt;
  Menu* menu = FindMenuObject(root);
  if (!menu) return std::nullopt;
  // A command is looked up from the root and may be found in a deeper menu. No drop-down is opened
  // on the way, so `opened` keeps only the root.
  if (entry.kind == MenuScriptEntry::Kind::Command) {
    const ItemRef found = FindItemByCommand(*menu, entry.command);
    if (!found || !Choosable(found.Item())) return std::nullopt;
    SendMessageA(hwnd, WM_MENUSELECT, MAKEWPARAM(found.Item().id, MenuSelectFlags(found.Item())),
                 reinterpret_cast<LPARAM>(found.menu->handle));
    return found.Item().id;
  }
  // Each path entry is a position in the menu opened last. With the path {2, 0}, step 0 opens the
  // drop-down at position 2 of the root and step 1 chooses that drop-down's first item. An empty
  // path chooses nothing.
  for (std::size_t step = 0; step < entry.path.size(); ++step) {
    menu = FindMenuObject(opened.back());  // a window procedure may have destroyed it
    const std::size_t position = entry.path[step];
    if (!menu || position >= menu->items.size()) return std::nullopt;
    // A copy, since the window procedures run by the sends below may change the menu's items.
    const MenuItem item = menu->items[position];
    const bool last = step + 1 == entry.path.size();
    // The low word holds the position for an item with a drop-down, but the id for any other.
    SendMessageA(hwnd, WM_MENUSELECT,
                 MAKEWPARAM(SubMenuOf(item) ? position : item.id, MenuSelectFlags(item)),
                 reinterpret_cast<LPARAM>(menu->handle));
    if (last) return Choosable(item) ? std::optional<UINT>(item.id) : std::nullopt;
    if (!SubMenuOf(item)) return std::nullopt;
    // Recorded before the message goes out, so the next step looks in this menu and CloseMenus
    // sends its WM_UNINITMENUPOPUP.
    opened.push_back(item.subMenu);
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.subMenu),
                 MAKELPARAM(position, FALSE));
  }
  return std::nullopt;
}

// Closes the innermost drop-down first, the reverse of the opening order. Flags of 0xFFFF with a
// null menu tell the window that the menu has closed.
void CloseMenus(HWND hwnd, const std::vector<HMENU>& opened) {
  for (auto open = opened.rbegin(); open != opened.rend(); ++open) {
    SendMessageA(hwnd, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(*open), 0);
  }
  SendMessageA(hwnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  SendMessageA(hwnd, WM_EXITMENULOOP, TRUE, 0);
}

std::optional<UINT> ScriptedLoop(HWND hWnd, HMENU hMenu, const MenuScriptEntry& entry) {
  MenuState& state = User32().menus;
  state.tracking = true;
  SendMessageA(hWnd, WM_ENTERMENULOOP, TRUE, 0);
  SendMessageA(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
  SendMessageA(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
  // The root counts as opened, so it gets its closing message even when the entry is a cancel.
  std::vector<HMENU> opened{hMenu};
  const std::optional<UINT> choice = ScriptedChoice(hWnd, hMenu, entry, opened);
  CloseMenus(hWnd, opened);
  state.tracking = false;
  return choice;
}

}  // namespace

extern "C" {

BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd,
                             LPTPMPARAMS lptpm) try {
  const JournalledEntryCall entryCall(hWnd, "TrackPopupMenuEx", hMenu, uFlags, x, y, hWnd, lptpm);
  Menu* menu = ValidMenu(hMenu);
  if (!menu || !ValidWindow(hWnd)) return FALSE;
  MenuState& state = User32().menus;
  // Either kind of loop blocks a second one: `tracking` is set by the scripted loop above, `loop`
  // is checked for the other.
  if (state.tracking || state.loop) return Fail(ERROR_POPUP_ALREADY_ACTIVE, FALSE);
  if (menu->items.empty()) return FALSE;

  std::optional<UINT> choice;
  UserStandIn* standIn = User32().standIn;
  std::optional<MenuScriptEntry> entry = standIn ? standIn->MenuChoice() : std::nullopt;
  if (entry) {
    choice = ScriptedLoop(hWnd, hMenu, *entry);
  } else if (const std::optional<MenuChoice> chosen =
                 RunPopupMenuLoop(hWnd, hMenu, uFlags, {x, y})) {
    choice = chosen->command;
  }
  // The BOOL carries the command id here, and 0 means that nothing was chosen.
  if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(choice.value_or(0));
  // A handler may have destroyed the window during the loop, so it is checked again. Only the id's
  // low 16 bits are posted: 0x12345 arrives as 0x2345.
  if (choice && !(uFlags & TPM_NONOTIFY) && IsWindow(hWnd)) {
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(*choice & 0xFFFF, 0), 0);
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

// Ends the menu loop that runs, if any.
BOOL WINAPI EndMenu() {
  const EntryCall entryCall("EndMenu");
  CancelMenuLoop();
  return TRUE;
}

BOOL WINAPI GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem) try {
  const EntryCall entryCall("GetMenuItemRect", hWnd, hMenu, uItem, lprcItem);
  if (!ValidMenu(hMenu) || !lprcItem) return FALSE;
  // Filled locally first, so the caller's rectangle stays untouched on failure.
  RECT rect{};
  if (!MenuItemRect(hWnd, hMenu, uItem, rect)) return FALSE;
  *lprcItem = rect;
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
