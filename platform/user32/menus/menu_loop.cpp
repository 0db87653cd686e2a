/*
 * Runs the modal loop behind popup menus and menu bars. The popup, keyboard and mouse entry points
 * each fill a MenuLoop on their own stack and pass it to Run, which publishes it in the shared
 * menu state, opens the first entry, lets Track take messages and then tidies up. `levels` is the
 * stack of open drop-downs, the innermost last. Choosing or cancelling only sets `ended`, which
 * Track tests between messages. The owner is sent messages along the way and its handlers may
 * change or destroy menus, so menus are looked up again from their handles.
 */
#include "platform/user32/menus/menu_loop.h"

#include <algorithm>

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/menus/menu_bar_hot_tracking.h"
#include "platform/user32/menus/menu_bar_place.h"
#include "platform/user32/menus/menu_loop_steps.h"
#include "platform/user32/menus/menu_window.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/nonclient/nonclient_paint.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// The wheel is left out, so Track dispatches it like an ordinary message.
bool IsMouseMessage(UINT message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL;
}

bool IsKeyMessage(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// The result goes into the high word of WM_MENUSELECT's wParam, hence the 16-bit mask. A checked
// item with a drop-down, selected by mouse, gives 0x8 | 0x10 | 0x80 | 0x8000 = 0x8098.
UINT SelectFlags(const MenuItem& item, bool mouse, bool systemMenu) {
  UINT flags = (item.type | item.state | (SubMenuOf(item) ? MF_POPUP : 0)) & 0xFFFF;
  flags |= MF_HILITE;
  if (mouse) flags |= MF_MOUSESELECT;
  if (systemMenu) flags |= MF_SYSMENU;
  return flags & 0xFFFF;
}

bool IsSystemMenuOf(HMENU menu, HWND owner) {
  const Menu* object = FindMenuObject(menu);
  return object && object->owner == owner;
}

// The entries of the system menu that do not apply to the window now are greyed while it is
// open; what they were is put back when the loop ends, so the caption buttons, which follow
// the same entries, keep their own state.
class SystemMenuStates {
 public:
  void Apply(HWND owner, HMENU menu);
  void Restore();

 private:
  HMENU menu_ = nullptr;
  std::vector<std::pair<UINT, UINT>> saved_;  // command, state
};

void SystemMenuStates::Apply(HWND owner, HMENU menu) {
  Menu* object = FindMenuObject(menu);
  const Window* window = FindWindowObject(owner);
  // A set `menu_` means states are already saved. A second call does nothing, as it would
  // otherwise save the greyed states as the original ones.
  if (!object || !window || menu_) return;
  menu_ = menu;
  const DWORD style = window->style;
  const bool minimized = style & WS_MINIMIZE, maximized = style & WS_MAXIMIZE;
  const bool noClose = window->windowClass && (window->windowClass->style & CS_NOCLOSE);
  // For a maximized window with a sizing frame and both boxes, Move, Size and Maximize are greyed
  // while Restore and Minimize are left as they were.
  for (MenuItem& item : object->items) {
    bool greyed = false;
    switch (item.id) {
      case SC_RESTORE:
        greyed = !minimized && !maximized;
        break;
      case SC_MOVE:
        greyed = maximized;
        break;
      case SC_SIZE:
        greyed = !(style & WS_THICKFRAME) || minimized || maximized;
        break;
      case SC_MINIMIZE:
        greyed = !(style & WS_MINIMIZEBOX) || minimized;
        break;
      case SC_MAXIMIZE:
        greyed = !(style & WS_MAXIMIZEBOX) || maximized;
        break;
      case SC_CLOSE:
        greyed = noClose;
        break;
      default:
        // Other commands are not saved either, so Restore leaves them alone.
        continue;
    }
    saved_.emplace_back(item.id, item.state);
    // The bit is only ever added: an entry the program greyed itself stays greyed even when the
    // command would apply.
    if (greyed) item.state |= MFS_GRAYED;
  }
}

void SystemMenuStates::Restore() {
  // The menu may have been destroyed while the loop ran; then there is nothing to put back.
  Menu* object = FindMenuObject(menu_);
  if (!object) return;
  for (MenuItem& item : object->items) {
    for (const auto& [command, state] : saved_) {
      // Matching by command works even if items moved meanwhile. Only the greyed bit is put back,
      // so a check mark the owner set during the loop survives.
      if (item.id == command) item.state = (item.state & ~MFS_GRAYED) | (state & MFS_GRAYED);
    }
  }
}

void RepaintBar(const MenuLoop& loop) {
  if (loop.onBar) PaintMenuBarRow(loop.owner);
}

// Takes what the user does until the loop ends. A press outside the menus is left in the queue
// for the window under it.
void Track(MenuLoop& loop) {
  const bool headless = !GetDisplay().ReceivesInput();
  while (!loop.ended) {
    // A handler run by the previous pass may have destroyed the owner.
    if (!FindWindowObject(loop.owner)) break;
    // Taken again on every pass, because a handler may have released the capture or given it to
    // another window.
    if (GetCapture() != loop.owner) SetCapture(loop.owner);
    // The raw input is examined before PeekMessageA gets the chance to take the press out of the
    // queue.
    const auto& input = User32().queue.input;
    if (!input.empty() && input.front().kind == InputEvent::Kind::ButtonDown &&
        IsOutsideMenus(loop, input.front().point)) {
      break;
    }
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // The owner hears that the menu waits, once each time the queue runs dry.
      SendMessageA(
          loop.owner, WM_ENTERIDLE, MSGF_MENU,
          reinterpret_cast<LPARAM>(loop.levels.empty() ? nullptr : loop.levels.back().window));
      // The idle handler may have cancelled the menu or posted something, so both are checked
      // before blocking.
      if (loop.ended || PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) continue;
      // Without a user nothing will come: the menu is cancelled, as when nobody uses it.
      if (headless || !WaitForMessage({})) break;
      continue;
    }
    if (msg.message == WM_QUIT) {
      // PeekMessageA has already removed the quit message, so it has to be posted again or the
      // outer loop would never see it.
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that owns it
      break;
    }
    if (IsMouseMessage(msg.message)) {
      HandleMenuMouse(loop, msg);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      // Only key presses are acted on. The remaining keyboard messages, such as releases and
      // characters, match none of the branches that act and are dropped, so the owner does not get
      // them while a menu is open.
      HandleMenuKey(loop, msg.wParam);
    } else if (!IsKeyMessage(msg.message)) {
      DispatchMessageA(&msg);
    }
  }
}

// The order is what the owner observes: each drop-down reports its closing first, then the
// selection is withdrawn, then the loop's end is announced. `barSelected` is reset before the
// repaint so that the row is drawn without a selection.
void Close(MenuLoop& loop) {
  CloseLevelsFrom(loop, 0);
  loop.barSelected = MenuLoop::kNone;
  RepaintBar(loop);
  // A flags word of 0xFFFF with a null menu is how WM_MENUSELECT says that the menu has closed.
  SendMessageA(loop.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  SendMessageA(loop.owner, WM_EXITMENULOOP, loop.onBar ? FALSE : TRUE, 0);
}

// Runs the loop around `open`, which shows what the loop starts with.
template <class Open>
std::optional<MenuChoice> Run(MenuLoop& loop, HMENU initial, const Open& open) {
  MenuState& state = User32().menus;
  // One loop at a time: a handler that tries to start another gets no choice, and the running loop
  // is untouched.
  if (state.loop) return std::nullopt;
  // Points at the caller's local object, so it must be cleared again before this function returns.
  state.loop = &loop;
  EndMenuBarHover(loop.owner);
  SystemMenuStates systemStates;
  if (IsSystemMenuOf(initial, loop.owner)) systemStates.Apply(loop.owner, initial);
  // The system menu can also be reached from the bar, so its entries are prepared even when the
  // loop starts on the bar. If `initial` was the system menu, this second Apply returns at once.
  if (loop.onBar && loop.bar != initial) {
    if (const Window* window = FindWindowObject(loop.owner)) {
      systemStates.Apply(loop.owner, window->systemMenu);
    }
  }
  SendMessageA(loop.owner, WM_ENTERMENULOOP, loop.onBar ? FALSE : TRUE, 0);
  SendMessageA(loop.owner, WM_INITMENU, reinterpret_cast<WPARAM>(initial), 0);
  open();
  Track(loop);
  // An owner destroyed during the loop gets no closing messages.
  if (FindWindowObject(loop.owner)) Close(loop);
  // Another window may hold the capture by now, and it keeps it.
  if (GetCapture() == loop.owner) ReleaseCapture();
  // Comes after Close, so the temporary greying lasts for as long as the drop-downs are open.
  systemStates.Restore();
  User32().windows.menuKeyAlone = false;
  state.loop = nullptr;
  return loop.choice;
}

// The top-left corner for the alignment flags, kept on the screen.
POINT AlignedCorner(POINT at, SIZE size, UINT flags) {
  // Left and top alignment have no bits to test and leave the point as it is. For a menu 100 wide
  // at x = 300, centring gives 250 and right alignment 200.
  if (flags & TPM_CENTERALIGN) at.x -= size.cx / 2;
  if (flags & TPM_RIGHTALIGN) at.x -= size.cx;
  if (flags & TPM_VCENTERALIGN) at.y -= size.cy / 2;
  if (flags & TPM_BOTTOMALIGN) at.y -= size.cy;
  return at;
}

}  // namespace

RECT LevelRect(const MenuLevel& level) {
  return {level.origin.x, level.origin.y, level.origin.x + level.layout.size.cx,
          level.origin.y + level.layout.size.cy};
}

// May open nothing, when the owner's handler destroys the menu or ends the loop; callers that go
// on to use the new level must check `levels` first. The message goes out before the layout is
// made, so that items the owner adds or renames in reply are measured.
void OpenLevel(MenuLoop& loop, HMENU menu, POINT at, int position, bool systemMenu,
               UINT alignment) {
  SendMessageA(loop.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
               MAKELPARAM(position, systemMenu));
  const Menu* object = FindMenuObject(menu);  // the owner may have changed it, or destroyed it
  if (!object || loop.ended) return;
  MenuLevel level;
  level.menu = menu;
  level.layout = LayOutPopup(*object);
  const SIZE screen = GetDisplay().ScreenSize();
  const SIZE size = level.layout.size;
  at = AlignedCorner(at, size, alignment);
  // On a screen 800 wide, a menu 200 wide asked for at 700 moves to 600. The inner max keeps the
  // upper bound from going below zero, so a menu larger than the screen starts at 0.
  at.x = std::clamp<LONG>(at.x, 0, std::max<LONG>(0, screen.cx - size.cx));
  at.y = std::clamp<LONG>(at.y, 0, std::max<LONG>(0, screen.cy - size.cy));
  level.origin = at;
  loop.levels.push_back(level);
  const HWND window = CreateMenuWindow(loop.owner, LevelRect(loop.levels.back()));
  // `push_back` stored a copy, so the handle goes into the stack's entry and not into the local
  // `level`.
  loop.levels.back().window = window;
  if (window) ShowMenuWindow(window);
}

// Closes from the innermost outwards and keeps the first `first` levels; 0 closes them all. Each
// level leaves the stack before its window is destroyed and the owner is told, so handlers never
// find a closed level there.
void CloseLevelsFrom(MenuLoop& loop, std::size_t first) {
  while (loop.levels.size() > first) {
    const MenuLevel level = loop.levels.back();
    loop.levels.pop_back();
    if (level.window) DestroyWindow(level.window);
    SendMessageA(loop.owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(level.menu), 0);
  }
}

void SelectEntry(MenuLoop& loop, std::size_t level, int index, bool mouse) {
  if (level >= loop.levels.size()) return;
  MenuLevel& open = loop.levels[level];
  const Menu* menu = FindMenuObject(open.menu);
  // Mouse movement within one entry stops here, without repainting or telling the owner again.
  if (!menu || open.selected == index) return;
  const int previous = open.selected;
  open.selected = index;
  RepaintMenuEntries(open, previous, index);
  // An index such as -1 clears the highlight, which has been repainted by now, and sends no
  // WM_MENUSELECT.
  if (index < 0 || static_cast<std::size_t>(index) >= menu->items.size()) return;
  const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
  const bool system = IsSystemMenuOf(open.menu, loop.owner);
  // The low word holds the position for an entry with a drop-down and the command for any other.
  SendMessageA(loop.owner, WM_MENUSELECT,
               MAKEWPARAM(SubMenuOf(item) ? index : item.id, SelectFlags(item, mouse, system)),
               reinterpret_cast<LPARAM>(open.menu));
}

// Works on the level's selected entry, so the selection must be made first. Returns true when the
// entry has a drop-down that can open, even if OpenLevel then shows nothing.
bool OpenCascade(MenuLoop& loop, std::size_t level, bool selectFirst) {
  if (level >= loop.levels.size()) return false;
  const MenuLevel& open = loop.levels[level];
  const Menu* menu = FindMenuObject(open.menu);
  if (!menu || open.selected < 0) return false;
  const MenuItem& item = menu->items[static_cast<std::size_t>(open.selected)];
  if (!SubMenuOf(item) || (item.state & MFS_GRAYED)) return false;
  if (loop.levels.size() > level + 1) {
    // The right drop-down is already open and is left as it is, including its selection; a
    // different one is closed with everything below it.
    if (loop.levels[level + 1].menu == item.subMenu) return true;
    CloseLevelsFrom(loop, level + 1);
  }
  // Copied out first: OpenLevel adds to `levels` and lets the owner change the menu, after which
  // `open` and `item` may no longer be valid.
  const RECT entry = open.layout.items[static_cast<std::size_t>(open.selected)];
  const HMENU sub = item.subMenu;
  const int position = open.selected;
  // The 3 pixels match the drop-down's border. With the parent at y = 100 and the entry at 20, the
  // cascade starts at 117 and its first row at 120, level with the entry, unless the screen edge
  // moves it.
  OpenLevel(loop, sub, {open.origin.x + open.layout.size.cx - 3, open.origin.y + entry.top - 3},
            position, false);
  if (selectFirst && loop.levels.size() > level + 1) SelectEntry(loop, level + 1, 0, false);
  return true;
}

// A `point` of zero stands for the keyboard: the cascade then opens with its first entry selected,
// while the mouse leaves it unselected.
void ChooseEntry(MenuLoop& loop, std::size_t level, int index, LPARAM point) {
  if (level >= loop.levels.size()) return;
  const MenuLevel& open = loop.levels[level];
  const Menu* menu = FindMenuObject(open.menu);
  if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size()) return;
  const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
  // Separators and greyed entries are ignored and the menu stays open.
  if ((item.type & MFT_SEPARATOR) || (item.state & MFS_GRAYED)) return;
  if (SubMenuOf(item)) {
    SelectEntry(loop, level, index, point != 0);
    OpenCascade(loop, level, point == 0);
    return;
  }
  loop.choice = MenuChoice{item.id, IsSystemMenuOf(open.menu, loop.owner), point};
  loop.ended = true;
}

int BarEntryCount(const MenuLoop& loop) {
  const Menu* bar = FindMenuObject(loop.bar);
  return bar ? static_cast<int>(bar->items.size()) : 0;
}

// Null also means that the entry cannot open, either because it is greyed or because it has no
// drop-down. SelectBarEntry relies on this to set `barOpen`.
HMENU BarEntryMenu(const MenuLoop& loop, int index) {
  if (index == MenuLoop::kSystemEntry) {
    const Window* window = FindWindowObject(loop.owner);
    return window ? GetSystemMenu(loop.owner, FALSE) : nullptr;
  }
  const Menu* bar = FindMenuObject(loop.bar);
  if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size()) return nullptr;
  const MenuItem& item = bar->items[static_cast<std::size_t>(index)];
  return SubMenuOf(item) && !(item.state & MFS_GRAYED) ? item.subMenu : nullptr;
}

void SelectBarEntry(MenuLoop& loop, int index, bool open, bool mouse) {
  // Compared before `barSelected` is overwritten; it decides both the closing of old drop-downs
  // and whether the owner is told.
  const bool changed = index != loop.barSelected;
  if (changed || !open) CloseLevelsFrom(loop, 0);
  loop.barSelected = index;
  loop.barOpen = open && BarEntryMenu(loop, index);
  RepaintBar(loop);
  if (changed) {
    if (index == MenuLoop::kSystemEntry) {
      const HMENU system = BarEntryMenu(loop, index);
      SendMessageA(loop.owner, WM_MENUSELECT,
                   MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU | (mouse ? MF_MOUSESELECT : 0)),
                   reinterpret_cast<LPARAM>(system));
    } else if (const Menu* bar = FindMenuObject(loop.bar)) {
      const MenuItem& item = bar->items[static_cast<std::size_t>(index)];
      SendMessageA(loop.owner, WM_MENUSELECT,
                   MAKEWPARAM(SubMenuOf(item) ? index : item.id, SelectFlags(item, mouse, false)),
                   reinterpret_cast<LPARAM>(loop.bar));
    }
  }
  // Selecting the open entry again leaves its drop-down in place instead of opening a second one.
  if (!loop.barOpen || !loop.levels.empty()) return;
  const bool system = index == MenuLoop::kSystemEntry;
  const RECT under =
      system ? SystemIconOnScreen(loop.owner)
             : MenuBarEntriesOnScreen(loop.owner, loop.bar)[static_cast<std::size_t>(index)];
  OpenLevel(loop, BarEntryMenu(loop, index), {under.left, under.bottom + (system ? 0 : 1)},
            system ? 0 : index, system);
}

std::optional<MenuChoice> RunPopupMenuLoop(HWND owner, HMENU menu, UINT flags, POINT at) {
  MenuLoop loop;
  loop.owner = owner;
  loop.flags = flags;
  return Run(loop, menu, [&] { OpenLevel(loop, menu, at, 0, false, flags); });
}

std::optional<MenuChoice> RunKeyboardMenuLoop(HWND owner, char key) {
  MenuLoop loop;
  loop.owner = owner;
  loop.onBar = true;
  loop.bar = GetMenu(owner);
  // A space asks for the system menu. A key of 0 asks for the bar, or for the system menu when the
  // bar has no entries. Any other key is looked up as a mnemonic.
  const bool system = key == ' ' || (key == 0 && BarEntryCount(loop) == 0);
  // Returning here, before Run, means the owner is not told of a loop that has nothing to show.
  if (system && !BarEntryMenu(loop, MenuLoop::kSystemEntry)) return std::nullopt;
  int entry = 0;
  if (key != 0 && key != ' ') {
    entry = BarEntryWithMnemonic(loop, key);
    if (entry < 0) return std::nullopt;
  }
  return Run(loop, system ? BarEntryMenu(loop, MenuLoop::kSystemEntry) : loop.bar, [&] {
    if (system) {
      SelectBarEntry(loop, MenuLoop::kSystemEntry, key == ' ', false);
    } else {
      // A mnemonic opens its entry's drop-down at once, while a key of 0 only highlights the first
      // entry of the bar.
      SelectBarEntry(loop, entry, key != 0, false);
    }
    if (!loop.levels.empty()) SelectEntry(loop, 0, FirstSelectable(loop, 0), false);
  });
}

std::optional<MenuChoice> RunMouseMenuLoop(HWND owner, bool systemMenu, POINT press) {
  MenuLoop loop;
  loop.owner = owner;
  loop.onBar = true;
  loop.bar = GetMenu(owner);
  int entry = MenuLoop::kSystemEntry;
  if (!systemMenu) {
    // The press must hit an entry; elsewhere on the bar no loop starts.
    entry = EntryAt(MenuBarEntriesOnScreen(loop.owner, loop.bar), press);
    if (entry < 0) return std::nullopt;
  } else if (!BarEntryMenu(loop, entry)) {
    return std::nullopt;
  }
  loop.keepOpen = true;
  return Run(loop, systemMenu ? BarEntryMenu(loop, entry) : loop.bar,
             [&] { SelectBarEntry(loop, entry, true, true); });
}

void CancelMenuLoop() {
  // Only raises the flag. The drop-downs are closed by Run once the current handler has returned
  // to Track.
  if (MenuLoop* loop = RunningMenuLoop()) loop->ended = true;
}

void CancelMenuLoopOf(HWND owner) {
  MenuLoop* loop = RunningMenuLoop();
  if (loop && loop->owner == owner) loop->ended = true;
}

// A window's bar is laid out whether or not a menu is open; a drop-down only while it is open.
bool MenuItemRect(HWND owner, HMENU menu, UINT item, RECT& rect) {
  // The bar is tried first and needs no running loop. `item` is a position in both cases, and
  // `rect` is written only on success.
  if (menu && GetMenu(owner) == menu) {
    const std::vector<RECT> entries = MenuBarEntriesOnScreen(owner, menu);
    if (item >= entries.size()) return false;
    rect = entries[item];
    return true;
  }
  const MenuLoop* loop = RunningMenuLoop();
  if (!loop) return false;
  for (const MenuLevel& level : loop->levels) {
    if (level.menu != menu || item >= level.layout.items.size()) continue;
    // Layout rectangles are relative to the drop-down's corner: with the origin at (200, 100), an
    // entry at (3, 20) is reported at (203, 120).
    rect = Offset(level.layout.items[item], level.origin.x, level.origin.y);
    return true;
  }
  return false;
}

MenuLoop* RunningMenuLoop() {
  return User32().menus.loop;
}

}  // namespace quenkar::layer
