// Bookkeeping of the update region (see Window::updateRegion): what invalidation adds, what
// validation removes, and the visibility rule that keeps hidden windows empty.
#pragma once

#include "platform/core/region.h"
#include "platform/user32/windows/window.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

enum class ChildScope { Default, All, None };

// Adds `area` (client coordinates; null: the whole client area), clipped to the client area,
// to the update region of `window` and, by `children`, of the children under it. Nothing for a
// window that is hidden (itself or an ancestor) or minimised.
void InvalidateArea(Window& window, const Region* area, bool erase, bool frame,
                    ChildScope children);

// Removes `area` (null: everything) from the update region of `window` and its children by
// `children`.
void ValidateArea(Window& window, const Region* area, ChildScope children);

// Drops the whole painting state of `root` and its descendants (they were hidden).
void ClearPaintState(HWND root);

// The client rectangle of `window` in its own client coordinates.
RECT LocalClientRect(const Window& window);

}  // namespace quenkar::layer
