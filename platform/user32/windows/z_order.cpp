#include "platform/user32/windows/z_order.h"

#include <algorithm>

#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

void LiftOwnedWindows(const Window& owner) {
  if (!IsTopLevel(owner) || owner.ownedWindows == 0) return;
  WindowList& list = User32().windows.topLevel;
  std::vector<HWND> owned;
  for (HWND hwnd : list) {
    const Window* window = FindWindowObject(hwnd);
    if (window && window->owner == owner.handle) owned.push_back(hwnd);
  }
  // Top to bottom, each goes directly above the owner: their order among themselves stays.
  for (HWND hwnd : owned) {
    if (PlaceOf(list, hwnd) < PlaceOf(list, owner.handle)) continue;
    RemoveFromList(list, hwnd);
    list.insert(list.begin() + PlaceOf(list, owner.handle), hwnd);
  }
}

// The windows `owner` owns, directly or through others.
std::vector<Window*> OwnedTree(const Window& owner) {
  std::vector<Window*> found;
  std::vector<HWND> owners{owner.handle};
  for (std::size_t next = 0; next < owners.size(); ++next) {
    for (HWND hwnd : User32().windows.topLevel) {
      Window* window = FindWindowObject(hwnd);
      if (window && window->owner == owners[next]) {
        found.push_back(window);
        owners.push_back(hwnd);
      }
    }
  }
  return found;
}

// A window made topmost takes its owned windows into the band; one leaving the band takes its
// owned windows and its owners out with it. The list is then ordered band first again, each
// side keeping its order. Returns the lowest window that may have moved.
HWND CarryTopmostStatus(Window& window) {
  const bool topmost = window.exStyle & WS_EX_TOPMOST;
  std::vector<Window*> carried = OwnedTree(window);
  if (!topmost) {
    for (Window* owner = FindWindowObject(window.owner); owner;
         owner = FindWindowObject(owner->owner))
      carried.push_back(owner);
  }
  for (Window* w : carried) {
    w->exStyle =
        topmost ? w->exStyle | WS_EX_TOPMOST : w->exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST);
  }
  WindowList& list = User32().windows.topLevel;
  std::stable_partition(list.begin(), list.end(), IsTopmostWindow);
  HWND lowest = window.handle;
  for (const Window* w : carried) {
    if (PlaceOf(list, w->handle) > PlaceOf(list, lowest)) lowest = w->handle;
  }
  return lowest;
}

// The display only raises: restack `hwnd` and every window above it, bottom to top.
void RestackDisplayFrom(HWND hwnd) {
  const WindowList& list = User32().windows.topLevel;
  for (std::ptrdiff_t i = PlaceOf(list, hwnd); i >= 0; --i) {
    if (const Window* window = FindWindowObject(list[i])) RaiseOnDisplay(*window);
  }
}

}  // namespace

bool IsTopmostWindow(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  return window && (window->exStyle & WS_EX_TOPMOST);
}

bool IsSamePlace(const Window& window, HWND insertAfter) {
  return WithSiblings(window, [&](const auto& siblings) {
    const std::ptrdiff_t place = PlaceOf(siblings, window.handle);
    const bool topmost = window.exStyle & WS_EX_TOPMOST;
    if (insertAfter == window.handle) return true;
    if (insertAfter == HWND_TOP)
      return place == static_cast<std::ptrdiff_t>(TopPlace(siblings, topmost));
    if (insertAfter == HWND_BOTTOM)
      return place == static_cast<std::ptrdiff_t>(siblings.size()) - 1;
    if (insertAfter == HWND_TOPMOST) return topmost && place == 0;
    if (insertAfter == HWND_NOTOPMOST) return !topmost;
    return place > 0 && siblings[place - 1] == insertAfter;
  });
}

bool IsSpecialInsertAfter(HWND insertAfter) {
  return insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST ||
         insertAfter == HWND_NOTOPMOST;
}

bool IsValidInsertAfter(const Window& window, HWND insertAfter) {
  if (IsSpecialInsertAfter(insertAfter)) return true;
  const Window* sibling = FindWindowObject(insertAfter);
  return sibling && sibling->parent == window.parent &&
         WithSiblings(window,
                      [&](const auto& siblings) { return PlaceOf(siblings, insertAfter); }) >= 0;
}

void PlaceInZOrder(Window& window, HWND insertAfter, bool withOwned) {
  if (insertAfter == window.handle) return;
  const bool topLevel = IsTopLevel(window);
  const bool wasTopmost = window.exStyle & WS_EX_TOPMOST;
  if (topLevel && insertAfter == HWND_TOPMOST) window.exStyle |= WS_EX_TOPMOST;
  // HWND_BOTTOM takes a topmost window out of the band, to the very bottom.
  if (topLevel && (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM))
    window.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
  const bool topmost = window.exStyle & WS_EX_TOPMOST;
  WithSiblings(window, [&](auto& siblings) {
    RemoveFromList(siblings, window.handle);
    std::size_t place;
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
      place = TopPlace(siblings, topmost);
    } else if (insertAfter == HWND_BOTTOM) {
      place = siblings.size();
    } else {
      const std::ptrdiff_t after = PlaceOf(siblings, insertAfter);
      place = after < 0 ? TopPlace(siblings, topmost) : static_cast<std::size_t>(after) + 1;
      // A non-topmost window cannot enter the topmost band, nor a topmost one leave it.
      if (topLevel) {
        const std::size_t band = TopPlace(siblings, false);
        place = topmost ? std::min(place, band) : std::max(place, band);
      }
    }
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), window.handle);
  });
  const bool bandChanged = topLevel && topmost != wasTopmost;
  const HWND lowestMoved = bandChanged ? CarryTopmostStatus(window) : window.handle;
  if (withOwned || bandChanged) LiftOwnedWindows(window);
  if (topLevel) RestackDisplayFrom(lowestMoved);
}

HWND WindowAbove(const Window& window) {
  return WithSiblings(window, [&](const auto& siblings) {
    const std::ptrdiff_t place = PlaceOf(siblings, window.handle);
    return place > 0 ? siblings[place - 1] : HWND_TOP;
  });
}

}  // namespace quenkar::layer
