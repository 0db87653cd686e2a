// The form dispatcher's input half: mouse, wheel, keyboard, timer and scroll messages become
// calls of the form's event slots.
#pragma once

#include "dispatch/form_dispatcher.h"

namespace quenkar {

// FALSE when the message is not an input message; the caller then handles it otherwise.
BOOL DispatchInputMessage(TForm& form, TWindowMessage& message);

}  // namespace quenkar
