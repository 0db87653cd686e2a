// Z-ordered lists of sibling windows, topmost first: a window's children (a vector: they enter
// at the bottom) and the top-level windows (a deque: they enter at the top and leave from either
// end in constant time however many there are).
#pragma once

#include <deque>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

using WindowList = std::deque<HWND>;

// A vector of children that has lost three quarters of its windows gives the memory back; the
// copy is paid for by the removals before it.
template <class List>
void GiveBackUnusedSpace(List& list) {
  if constexpr (requires { list.capacity(); }) {
    if (list.capacity() > 16 && list.size() < list.capacity() / 4) list.shrink_to_fit();
  }
}

// Removes `hwnd`; windows mostly leave from one end, which costs nothing to find.
template <class List>
void RemoveFromList(List& list, HWND hwnd) {
  if (list.empty()) return;
  if (list.back() == hwnd) {
    list.pop_back();
    GiveBackUnusedSpace(list);
    return;
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == hwnd) {
      list.erase(it);
      GiveBackUnusedSpace(list);
      return;
    }
  }
}

// A copy to iterate over while the procedures called may change the list.
template <class List>
std::vector<HWND> Snapshot(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace quenkar::layer
