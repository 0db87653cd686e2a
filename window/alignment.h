// The children list of a window record and the docking of aligned children in the client area.
#pragma once

#include <cstdint>

#include "window/window.h"

namespace quenkar {

enum : std::int32_t {
  kAlignNone = 0,
  kAlignLeft = 1,
  kAlignRight = 2,
  kAlignTop = 3,
  kAlignBottom = 4,
  kAlignClient = 5,
};

std::int32_t ChildCount(const TWindow& window);
void SetChildCount(TWindow& window, std::int32_t count);  // read-only: stores nothing
TWindow* ChildAt(const TWindow& window, std::int32_t index);
std::int32_t IndexOfChild(const TWindow& window, const TWindow* child);
// True when `window` is `ancestor` itself or below it, through the children lists or the
// Parent links. Such a window cannot take `ancestor` as its child or parent: the tree would
// close into a loop that every walk down it or up it follows for ever.
bool IsWithin(const TWindow& window, const TWindow& ancestor);
// Both refuse a missing child, the window itself and any of its ancestors, changing nothing.
void AddChild(TWindow& window, TWindow* child);
// Inserts before an existing entry; never appends.
void InsertChild(TWindow& window, std::int32_t index, TWindow* child);
void RemoveChild(TWindow& window, TWindow* child);

std::int32_t Align(const TWindow& window);
void SetAlign(TWindow& window, std::int32_t align);
void Realign(TWindow& window);

}  // namespace quenkar
