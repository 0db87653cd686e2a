// The control classes join the layer's predefined classes as the library loads, as Windows
// registers them when a program links COMCTL32; these calls only confirm it.
#include "platform/comctl32/mdi_client.h"
#include "platform/comctl32/tab_control.h"
#include "platform/comctl32/tooltip.h"
#include "platform/core/call_trace.h"
#include "platform/user32/controls/predefined_classes.h"
#include "platform/win32/comctl32.h"

namespace {

void RegisterCommonControlClasses() {
  quenkar::layer::RegisterMdiClientClass();
  quenkar::layer::RegisterTabControlClass();
  quenkar::layer::RegisterTooltipClass();
}

}  // namespace

extern "C" {

// The library's load: programs keep it by naming this symbol to the linker (see the CMake
// file), since no other DLL of the layer refers to COMCTL32.
extern const bool quenkar_comctl32_loaded;
const bool quenkar_comctl32_loaded =
    quenkar::layer::AddPredefinedClasses(RegisterCommonControlClasses);

void WINAPI InitCommonControls() {
  const quenkar::layer::EntryCall entryCall("InitCommonControls");
}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  const quenkar::layer::EntryCall entryCall("InitCommonControlsEx", init);
  return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}
}
