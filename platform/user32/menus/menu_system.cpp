// GetSystemMenu: each window's private copy of the standard system menu.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/menus/menu_lifetime.h"
#include "platform/user32/nonclient/nonclient_paint.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

struct SystemEntry {
  const char* text;  // null for the separator
  UINT command;
  UINT state;
};

// Windows' standard entries: no task-list entry, seven positions.
constexpr SystemEntry kSystemEntries[] = {
    {"&Restore", SC_RESTORE, 0},
    {"&Move", SC_MOVE, 0},
    {"&Size", SC_SIZE, 0},
    {"Mi&nimize", SC_MINIMIZE, 0},
    {"Ma&ximize", SC_MAXIMIZE, 0},
    {nullptr, 0, 0},
    {"&Close\tAlt+F4", SC_CLOSE, MFS_DEFAULT},
};

Menu* NewSystemMenu(HWND owner) {
  Menu* menu = NewMenu(true);
  if (!menu) return nullptr;
  menu->owner = owner;
  for (const SystemEntry& entry : kSystemEntries) {
    MenuItem& item = menu->items.emplace_back();
    if (!entry.text) {
      item.type = MFT_SEPARATOR;
      continue;
    }
    item.text = entry.text;
    item.id = entry.command;
    item.state = entry.state;
  }
  return menu;
}

}  // namespace

extern "C" {

HMENU WINAPI GetSystemMenu(HWND hWnd, BOOL bRevert) try {
  const JournalledEntryCall entryCall(hWnd, "GetSystemMenu", hWnd, bRevert);
  Window* window = ValidWindow(hWnd);
  if (!window) return nullptr;
  if (bRevert) {
    // Back to the default: the copy goes, and the next request makes a fresh one.
    Menu* copy = FindMenuObject(window->systemMenu);
    window->systemMenu = nullptr;
    if (copy) {
      DestroyMenuTree(*copy);
      PaintNonClient(hWnd);  // the caption buttons follow the default entries again
    }
    return nullptr;
  }
  if (!(window->style & WS_SYSMENU)) return nullptr;
  if (FindMenuObject(window->systemMenu)) return window->systemMenu;
  Menu* copy = NewSystemMenu(hWnd);
  if (!copy) return Fail(ERROR_NOT_ENOUGH_MEMORY, HMENU{});
  window->systemMenu = copy->handle;
  return copy->handle;
} catch (...) {
  return FailForLackOfMemory(HMENU{});
}
}
