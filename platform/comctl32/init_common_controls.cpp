// The control classes are registered with the layer's other predefined classes, as Windows does
// when the library loads; these calls only confirm it.
#include "platform/win32/comctl32.h"

extern "C" {

void WINAPI InitCommonControls() {}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}
}
