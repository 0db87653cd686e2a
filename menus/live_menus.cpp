#include "menus/live_menus.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quenkar {
namespace {

// Built on first use, so they outlive every item and menu, the global ones included.
std::vector<TMenuItem*>& LiveItems() {
  static std::vector<TMenuItem*> items;
  return items;
}
std::vector<TMenuContainer*>& LiveContainers() {
  static std::vector<TMenuContainer*> containers;
  return containers;
}

// Takes the item out of a list of references. The others keep their `Index`: the destroyed item's
// entry stays in the Win32 menu, so their positions there are unchanged.
void Drop(std::vector<TMenuItem*>& items, std::int32_t& count, const TMenuItem& item) {
  count -= static_cast<std::int32_t>(std::erase(items, &item));
}

}  // namespace

void RegisterMenuItem(TMenuItem& item) {
  LiveItems().push_back(&item);
}

void ForgetMenuItem(TMenuItem& item) {
  std::erase(LiveItems(), &item);
  for (TMenuItem* other : LiveItems()) {
    Drop(other->Items, other->Count, item);
    if (other->Parent == &item) other->Parent = nullptr;
  }
  for (TMenuContainer* menu : LiveContainers()) Drop(menu->Items, menu->Count, item);
}

void RegisterMenuContainer(TMenuContainer& menu) {
  LiveContainers().push_back(&menu);
}

void ForgetMenuContainer(TMenuContainer& menu) {
  std::erase(LiveContainers(), &menu);
}

}  // namespace quenkar
