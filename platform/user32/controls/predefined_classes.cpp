// The standard window classes of the layer, registered on first class lookup so that every
// program, and every test after a reset, finds them by name. Each control adds its
// registration function to the list; the DLLs above USER32 add theirs as they load.
#include "platform/user32/controls/predefined_classes.h"

#include <vector>

#include "platform/user32/controls/control_classes.h"
#include "platform/user32/dialogs/dialog_class.h"
#include "platform/user32/menus/menu_window.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/desktop_window.h"

namespace quenkar::layer {

namespace {

using Registration = void (*)();

void RegisterDesktopClass() {
  DesktopWindow();
}

constexpr Registration kPredefinedClasses[] = {
    RegisterDesktopClass, RegisterButtonClass, RegisterStaticClass,
    RegisterDialogClass,  RegisterMenuClass,   RegisterScrollBarClass,
};

// Filled while the program's static objects are made: never destroyed, so first use decides.
std::vector<Registration>& AddedRegistrations() {
  static auto* registrations = new std::vector<Registration>;
  return *registrations;
}

}  // namespace

void EnsurePredefinedClasses() {
  WindowState& state = User32().windows;
  if (state.predefinedClassesRegistered) return;
  state.predefinedClassesRegistered = true;
  // The built-in classes are USER32's own; those added are the common controls'.
  for (Registration registration : kPredefinedClasses) {
    const std::size_t before = state.classes.size();
    registration();
    for (std::size_t i = before; i < state.classes.size(); ++i) state.classes[i]->system = true;
  }
  for (Registration registration : AddedRegistrations()) registration();
}

bool AddPredefinedClasses(Registration registration) {
  AddedRegistrations().push_back(registration);
  if (User32().windows.predefinedClassesRegistered) registration();
  return true;
}

}  // namespace quenkar::layer
