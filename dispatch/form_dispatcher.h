// The form dispatcher: turns the window messages of a form into record updates, event-slot
// calls and default processing.
#pragma once

#include "platform/win32.h"
#include "window/window.h"

namespace quenkar {

struct TWindowMessage {
  HWND Handle = nullptr;
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;  // what the window procedure returns
};

void DispatchFormMessage(TForm& form, TWindowMessage& message);
void CallDefWindowProc(TForm& form, TWindowMessage& message);

}  // namespace quenkar
