// Z-ordered lists of sibling windows, topmost first: a window's children (a vector: they enter
// at the bottom) and the top-level windows (a deque: they enter at the top and leave from either
// end in constant time however many there are).
#pragma once

#include <deque>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

using WindowList = std::deque<HWND>;

// Removes `hwnd`; windows mostly leave from one end, which costs nothing to find.
template <class List>
void RemoveFromList(List& list, HWND hwnd) {
  if (list.empty()) return;
  if (list.back() == hwnd) {
    list.pop_back();
    return;
  }
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == hwnd) {
      list.erase(it);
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
