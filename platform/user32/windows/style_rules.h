// Fixes Windows applies to the style words whenever they are set.
#pragma once

#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

// WS_EX_WINDOWEDGE follows the frame: on for a dialog modal frame, or for a dialog or sizing
// frame without a static edge; off otherwise.
inline DWORD WithWindowEdgeRule(DWORD style, DWORD exStyle) {
  const bool edge = (exStyle & WS_EX_DLGMODALFRAME) ||
                    ((style & (WS_DLGFRAME | WS_THICKFRAME)) && !(exStyle & WS_EX_STATICEDGE));
  return edge ? exStyle | WS_EX_WINDOWEDGE : exStyle & ~static_cast<DWORD>(WS_EX_WINDOWEDGE);
}

// WS_CHILD makes the menu word a control ID and spares the top-level style fixes only without
// WS_POPUP: a window with both bits has a menu and clips its siblings as a pop-up does.
inline bool HasChildStyle(DWORD style) {
  return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

// A top-level window always clips its siblings; an overlapped one always has a caption.
inline DWORD WithCreationStyleRule(DWORD style) {
  if (HasChildStyle(style)) return style;
  style |= WS_CLIPSIBLINGS;
  if (!(style & WS_POPUP)) style |= WS_CAPTION;
  return style;
}

}  // namespace quenkar::layer
