
/*
 * Resolves a class name or atom against the classes held in User32(): FindClass turns away a null
 * name and ensures the predefined classes before FindRegistered walks the list with NameMatches
 * and SameModule.
 */
#include "platform/user32/windows/class_lookup.h"

#include <strings.h>

#include "platform/user32/controls/predefined_classes.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

bool IsAtom(LPCSTR name) {
  return IS_INTRESOURCE(name);
}

// The module's own class of that name, else the first global one.
WindowClass* FindRegistered(LPCSTR name, HINSTANCE instance) {
  WindowClass* global = nullptr;
  for (auto& windowClass : User32().windows.classes) {
    if (!NameMatches(*windowClass, name)) continue;
    if (SameModule(windowClass->instance, instance)) return windowClass.get();
    // The walk goes on after a global match, because a later class of the module itself still
    // wins.
    if ((windowClass->style & CS_GLOBALCLASS) && !global) global = windowClass.get();
  }
  return global;
}

}  // namespace

bool NameMatches(const WindowClass& windowClass, LPCSTR name) {
  // Atoms must be handled first: they are not addresses that strcasecmp could read.
  if (IsAtom(name)) return windowClass.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  return strcasecmp(windowClass.name.c_str(), name) == 0;
}

bool SameModule(HINSTANCE a, HINSTANCE b) {
  // 0x00400000 and 0x00401234 both give 0x40 and so match.
  const auto base = [](HINSTANCE h) { return reinterpret_cast<ULONG_PTR>(h) >> 16; };
  return !a || !b || base(a) == base(b);
}

WindowClass* FindClass(LPCSTR name, HINSTANCE instance) {
  if (!name || (IsAtom(name) && !reinterpret_cast<ULONG_PTR>(name))) return nullptr;
  EnsurePredefinedClasses();
  return FindRegistered(name, instance);
}

}  // namespace quenkar::layer
