#include "platform/user32/messages/paint_messages.h"

#include "platform/user32/messages/message_filter.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

// A frame waiting for WM_NCPAINT counts too: BeginPaint sends it, even with a valid client area.
bool NeedsPaint(const Window& window) {
  return !window.updateRegion.Empty() || window.internalPaint || window.framePending;
}

Window* SearchSubtree(HWND hwnd, const MessageFilter& filter) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !(window->style & WS_VISIBLE)) return nullptr;
  if (NeedsPaint(*window) && FilterTakesWindow(filter, hwnd)) return window;
  for (HWND child : window->children)
    if (Window* found = SearchSubtree(child, filter)) return found;
  return nullptr;
}

}  // namespace

Window* FindWindowToPaint(const MessageFilter& filter) {
  for (HWND hwnd : User32().windows.topLevel)
    if (Window* found = SearchSubtree(hwnd, filter)) return found;
  return nullptr;
}

}  // namespace quenkar::layer
