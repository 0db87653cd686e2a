// The size of the processor's largest cache, for code that chooses how to write memory by
// whether it fits.
#pragma once

#include <cstddef>
#include <string_view>

namespace quenkar::layer {

// Bytes of the last-level cache as the kernel reports it for the first processor, read once;
// 0 when the system does not say.
std::size_t LastLevelCacheBytes();

// A size in the kernel's notation ("32768K", "1M", "512"); 0 for anything else.
std::size_t ParseCacheSize(std::string_view text);

}  // namespace quenkar::layer
