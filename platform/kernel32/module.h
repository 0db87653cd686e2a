// The one module the layer knows: the running executable.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/base.h"

namespace quenkar::layer {

// Below every value of the handle table (which starts at 0x100000) and above the integer
// resource identifiers, so it never names a USER or GDI object nor passes IS_INTRESOURCE.
inline constexpr ULONG_PTR kModuleHandleValue = 0x00080000;

inline HMODULE ExecutableModule() {
  return reinterpret_cast<HMODULE>(kModuleHandleValue);
}

// The system DLLs a program may ask GetModuleHandleA for: each has a handle of its own, 64 KiB
// apart, between the executable's and the handle table's.
HMODULE SystemModule(std::string_view name);

// NULL and the executable's handle both name the executable.
inline bool IsExecutableModule(HMODULE module) {
  return module == nullptr || module == ExecutableModule();
}

// The executable's path in Windows form (backslashes), as GetModuleFileNameA reports it.
std::string ExecutablePath();

}  // namespace quenkar::layer
