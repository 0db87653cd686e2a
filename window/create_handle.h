// How a window record gets, loses and changes the Win32 window behind it.
#pragma once

#include "window/window.h"

namespace quenkar {

void CreateHandle(TWindow& window);
void DestroyHandle(TWindow& window);
void RecreateHandle(TWindow& window);

TWindow* Parent(const TWindow& window);
// Re-parents an existing window, or creates the window of a record that has none. A parent that
// is the window itself or lies below it is refused: nothing changes, no window is created.
void SetParent(TWindow& window, TWindow* parent);
// The window setter, then the form's menu bar and context menu get the window.
void SetParent(TForm& form, TWindow* parent);

}  // namespace quenkar
