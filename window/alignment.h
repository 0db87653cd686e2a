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
void AddChild(TWindow& window, TWindow* child);
// Inserts before an existing entry; never appends.
void InsertChild(TWindow& window, std::int32_t index, TWindow* child);
void RemoveChild(TWindow& window, TWindow* child);

std::int32_t Align(const TWindow& window);
void SetAlign(TWindow& window, std::int32_t align);
void Realign(TWindow& window);

}  // namespace quenkar
