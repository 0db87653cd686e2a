// The layer's predefined window classes: USER32's own controls, the desktop, and the classes a
// DLL above USER32 adds as it loads.
#pragma once

namespace quenkar::layer {

// Registers the predefined classes once per process, at the first class lookup.
void EnsurePredefinedClasses();

// Adds the registration of a loading DLL's classes (COMCTL32's, as on Windows). One added after
// this process registered its predefined classes runs at once. Returns true, to initialise a flag.
bool AddPredefinedClasses(void (*registration)());

}  // namespace quenkar::layer
