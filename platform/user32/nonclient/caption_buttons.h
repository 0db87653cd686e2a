// Which system command each caption button gives, and whether it is enabled: the mouse and the
// painting of the caption agree on both.
#pragma once

#include "platform/user32/windows/window.h"

namespace quenkar::layer {

// SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE, or SC_CONTEXTHELP for the help button. On a
// minimised window the minimise button restores.
UINT CaptionButtonCommand(const Window& window, LRESULT hitTest);

// False when the styles or the class leave the button without use, or the window's system menu
// greys out its command.
bool CaptionButtonEnabled(const Window& window, LRESULT hitTest);

}  // namespace quenkar::layer
