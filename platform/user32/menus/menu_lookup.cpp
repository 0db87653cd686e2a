/*
 * Searches a menu and its drop-downs through one traversal, WalkItems, to which the other searches
 * pass a predicate. Results point into the live menu, so they hold only until its items change.
 */
#include "platform/user32/menus/menu_lookup.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace quenkar::layer {

// Iterative, so that a deep chain of drop-downs cannot exhaust the stack.
ItemRef WalkItems(Menu& root, const std::function<bool(Menu&, std::size_t)>& visit) {
  std::unordered_set<const Menu*> seen{&root};
  std::vector<std::pair<Menu*, std::size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    auto& [menu, next] = stack.back();
    if (next >= menu->items.size()) {
      stack.pop_back();
      continue;
    }
    Menu* current = menu;
    // The position is advanced and `menu` copied before the push below, which can reallocate the
    // stack and invalidate both references.
    const std::size_t index = next++;
    if (visit(*current, index)) return {current, index};
    // `visit` may not change the tree, so the item is still there.
    Menu* sub = SubMenuOf(current->items[index]);
    if (sub && seen.insert(sub).second) stack.emplace_back(sub, 0);
  }
  return {};
}

ItemRef FindItemByCommand(Menu& root, UINT id) {
  // Two full passes, so a matching identifier deep in the tree still wins over a drop-down handle
  // near the top.
  if (ItemRef found =
          WalkItems(root, [id](Menu& m, std::size_t i) { return m.items[i].id == id; })) {
    return found;
  }
  return WalkItems(root, [id](Menu& m, std::size_t i) {
    const Menu* sub = SubMenuOf(m.items[i]);
    return sub && HandleValue(sub->handle) == id;
  });
}

ItemRef FindItem(Menu& menu, UINT item, bool byPosition) {
  if (byPosition) return item < menu.items.size() ? ItemRef{&menu, item} : ItemRef{};
  return FindItemByCommand(menu, item);
}

bool MenuReaches(Menu& from, const Menu& target) {
  if (&from == &target) return true;
  return static_cast<bool>(WalkItems(
      from, [&target](Menu& m, std::size_t i) { return SubMenuOf(m.items[i]) == &target; }));
}

}  // namespace quenkar::layer
