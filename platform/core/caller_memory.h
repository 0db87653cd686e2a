// Memory a caller hands in by address. Windows' kernel-side calls probe such memory and fail
// with ERROR_NOACCESS instead of faulting; these are the layer's means to do the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quenkar::layer {

// Windows never maps the lowest 64 KiB of a process: a value there is an integer (a length, an
// atom, a resource number) passed where an address belongs.
inline bool IsIntegerAddress(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) < 0x10000;
}

// Copies `size` bytes to `to`; false, with nothing written, when the process cannot write there.
bool CopyToCaller(void* to, const void* from, std::size_t size);

}  // namespace quenkar::layer
