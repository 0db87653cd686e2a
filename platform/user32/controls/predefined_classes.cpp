// The standard window classes of the layer, registered on first class lookup so that every
// program, and every test after a reset, finds them by name. Each control adds its
// registration function to the list.
#include "platform/comctl32/mdi_client.h"
#include "platform/comctl32/tab_control.h"
#include "platform/comctl32/tooltip.h"
#include "platform/user32/controls/control_classes.h"
#include "platform/user32/menus/menu_window.h"
#include "platform/user32/windows/class_lookup.h"
#include "platform/user32/windows/desktop_window.h"

#include "platform/core/process.h"

namespace quenkar::layer {

namespace {

void RegisterDesktopClass() {
  DesktopWindow();
}

using Registration = void (*)();
constexpr Registration kPredefinedClasses[] = {
    RegisterDesktopClass, RegisterMdiClientClass, RegisterTabControlClass, RegisterTooltipClass,
    RegisterButtonClass,  RegisterStaticClass,    RegisterDialogClass,     RegisterMenuClass,
};

}  // namespace

void EnsurePredefinedClasses() {
  WindowState& state = GetProcess().windows;
  if (state.predefinedClassesRegistered) return;
  state.predefinedClassesRegistered = true;
  for (Registration registration : kPredefinedClasses) registration();
}

}  // namespace quenkar::layer
