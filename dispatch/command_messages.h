// The form dispatcher's command half: menu commands fire their items, and the notifications a
// child control sends its form are reflected to the control as private messages.
#pragma once

#include "dispatch/form_dispatcher.h"

namespace quenkar {

// FALSE when the message is neither a command nor a control notification.
BOOL DispatchCommandMessage(TForm& form, TWindowMessage& message);

}  // namespace quenkar
