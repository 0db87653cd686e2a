// The keyboard focus as the layer moves it on its own (activation, hiding, destroying).
#pragma once

#include "platform/win32/base.h"

namespace quenkar::layer {

// SetFocus without the journal entry.
HWND SetFocusUntraced(HWND hwnd);

// When the focus lies in the subtree of `root`: WM_KILLFOCUS (NULL) to it, no focus afterwards.
void RemoveFocusFrom(HWND root);

}  // namespace quenkar::layer
