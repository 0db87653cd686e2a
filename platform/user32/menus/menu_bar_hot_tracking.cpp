/*
 * Keeps a single hot menu bar entry, shared by all windows, as an owner and an index in the User32
 * state. TrackMenuBarHover finds the entry under the pointer, stores it through SetHot and asks to
 * be told when the pointer leaves. EndMenuBarHover clears it, and HotMenuBarEntry reads it back.
 */
#include "platform/user32/menus/menu_bar_hot_tracking.h"

#include "platform/user32/menus/menu.h"
#include "platform/user32/menus/menu_bar_place.h"
#include "platform/user32/menus/menu_layout.h"
#include "platform/user32/menus/menu_loop.h"
#include "platform/user32/nonclient/nonclient_paint.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_menus.h"

namespace quenkar::layer {

namespace {

// Greyed entries and separators stay flat, as they cannot be opened.
int EntryUnder(HWND hwnd, POINT screen) {
  const HMENU bar = GetMenu(hwnd);
  const Menu* menu = FindMenuObject(bar);
  if (!menu) return -1;
  const int entry = EntryAt(MenuBarEntriesOnScreen(hwnd, bar), screen);
  if (entry < 0) return -1;
  const MenuItem& item = menu->items[static_cast<std::size_t>(entry)];
  return (item.type & MFT_SEPARATOR) || (item.state & MFS_GRAYED) ? -1 : entry;
}

// Stores the new state before painting, so that a repaint already sees it. Going from window A to
// window B repaints A's row and then B's; an unchanged entry repaints nothing, which avoids
// flicker on every move.
void SetHot(HWND hwnd, int entry) {
  MenuState& state = User32().menus;
  const HWND before = state.hotOwner;
  const int beforeEntry = state.hotEntry;
  state.hotOwner = entry >= 0 ? hwnd : nullptr;
  state.hotEntry = entry;
  if (before == state.hotOwner && beforeEntry == entry) return;
  if (before && before != hwnd) PaintMenuBarRow(before);
  PaintMenuBarRow(hwnd);
}

void WatchForLeaving(HWND hwnd) {
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | TME_NONCLIENT, hwnd, 0};
  TrackMouseEvent(&request);
}

}  // namespace

void TrackMenuBarHover(HWND hwnd, WPARAM hit, POINT screen) {
  if (RunningMenuLoop()) return;
  const int entry = hit == HTMENU ? EntryUnder(hwnd, screen) : -1;
  // A miss over one window must not clear the entry that another window holds.
  if (entry < 0 && User32().menus.hotOwner != hwnd) return;
  SetHot(hwnd, entry);
  // A leave request is used up once it fires, so each hit renews it.
  if (entry >= 0) WatchForLeaving(hwnd);
}

void EndMenuBarHover(HWND hwnd) {
  if (User32().menus.hotOwner == hwnd) SetHot(hwnd, -1);
}

int HotMenuBarEntry(HWND hwnd) {
  const MenuState& state = User32().menus;
  return state.hotOwner == hwnd ? state.hotEntry : -1;
}

}  // namespace quenkar::layer
