// CreateMenu, CreatePopupMenu, DestroyMenu and IsMenu.
#include "platform/user32/menus/menu_lifetime.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/style_rules.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

Menu* NewMenu(bool popup) {
  auto menu = std::make_unique<Menu>();
  Menu* object = menu.get();
  object->popup = popup;
  const std::uint32_t value = GetProcess().handles.Add(std::move(menu));
  if (value == 0) return nullptr;
  object->handle = MakeHandle<HMENU>(value);
  return object;
}

namespace {

// A window whose bar or system menu dies behaves from then on as having none. Children hold
// system menus, and bars too when they have WS_POPUP as well, so every window is looked at.
void DetachFromWindows(const std::unordered_set<HMENU>& doomed) {
  for (HWND top : User32().windows.topLevel) {
    for (HWND hwnd : SubtreePreOrder(top)) {
      Window* window = FindWindowObject(hwnd);
      if (!window) continue;
      if (doomed.contains(window->menu)) window->menu = nullptr;
      if (doomed.contains(window->systemMenu)) window->systemMenu = nullptr;
    }
  }
}

}  // namespace

void DestroyMenuTree(Menu& root) {
  // Collect first, then free: a drop-down hanging in two places of the tree is freed once.
  std::vector<HMENU> doomed{root.handle};
  std::unordered_set<HMENU> queued{root.handle};
  for (std::size_t next = 0; next < doomed.size(); ++next) {
    for (const MenuItem& item : FindMenuObject(doomed[next])->items) {
      if (SubMenuOf(item) && queued.insert(item.subMenu).second) doomed.push_back(item.subMenu);
    }
  }
  DetachFromWindows(queued);
  HandleTable& handles = GetProcess().handles;
  for (HMENU handle : doomed) handles.Remove(HandleValue(handle));
}

void DestroyWindowMenus(Window& window) {
  const HMENU system = window.systemMenu;
  if (!HasChildStyle(window.style)) {
    if (Menu* bar = FindMenuObject(window.menu)) DestroyMenuTree(*bar);
  }
  if (Menu* copy = FindMenuObject(system)) DestroyMenuTree(*copy);
  window.menu = nullptr;
  window.systemMenu = nullptr;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HMENU WINAPI CreateMenu() try {
  const JournalledEntryCall entryCall(nullptr, "CreateMenu");
  Menu* menu = NewMenu(false);
  return menu ? menu->handle : Fail(ERROR_NOT_ENOUGH_MEMORY, HMENU{});
} catch (...) {
  return FailForLackOfMemory(HMENU{});
}

HMENU WINAPI CreatePopupMenu() try {
  const JournalledEntryCall entryCall(nullptr, "CreatePopupMenu");
  Menu* menu = NewMenu(true);
  return menu ? menu->handle : Fail(ERROR_NOT_ENOUGH_MEMORY, HMENU{});
} catch (...) {
  return FailForLackOfMemory(HMENU{});
}

BOOL WINAPI DestroyMenu(HMENU menu) try {
  const JournalledEntryCall entryCall(nullptr, "DestroyMenu", menu);
  Menu* object = ValidMenu(menu);
  if (!object) return FALSE;
  DestroyMenuTree(*object);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI IsMenu(HMENU menu) {
  const EntryCall entryCall("IsMenu", menu);
  return FindMenuObject(menu) != nullptr;
}
}
