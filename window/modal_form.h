// Showing a form modally: the thread's other toolkit windows are disabled while a message loop of
// its own runs until the form is hidden or destroyed, and the form's ModalResult comes back.
#pragma once

#include <cstdint>

#include "containers/pointer_list.h"
#include "window/window.h"

namespace quenkar {

// 0 at once for a form already visible. A form without a window gets one first. The loop waits
// for messages rather than polling; a quit message it takes is posted again once it has ended.
std::int32_t ShowModal(TForm& form);

// Disables every enabled top-level toolkit window of the calling thread but the form, and lists
// the records it disabled.
TList DisableOtherWindows(TForm& form);
// Enables again those of the records disabled that still exist.
void EnableOtherWindows(TForm& form, const TList& disabled);

}  // namespace quenkar
