/*
 * Climbs from a child window through its ancestors, sending each the same message until one is not
 * itself a notifying child.
 */
#include "platform/user32/windows/parent_notify.h"

#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

void SendParentNotify(const Window& child, UINT event) {
  if ((child.exStyle & WS_EX_NOPARENTNOTIFY) || !(child.style & WS_CHILD) || IsTopLevel(child))
    return;
  const WPARAM wParam = MAKEWPARAM(event, static_cast<WORD>(child.id));
  const LPARAM lParam = reinterpret_cast<LPARAM>(child.handle);
  HWND target = child.parent;
  while (target) {
    SendMessageA(target, WM_PARENTNOTIFY, wParam, lParam);
    // Looked up again after the send, as the receiver's procedure may have destroyed its window.
    const Window* parent = FindWindowObject(target);
    if (!parent || IsTopLevel(*parent) || !(parent->style & WS_CHILD) ||
        (parent->exStyle & WS_EX_NOPARENTNOTIFY))
      break;
    target = parent->parent;
  }
}

}  // namespace quenkar::layer
