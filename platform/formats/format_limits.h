// The largest images the readers accept. Windows documents no limits; these keep every
// allocation a hostile file can ask for bounded before any pixel is touched.
#pragma once

#include <cstdint>

namespace quenkar::layer {

inline constexpr std::uint32_t kMaxBitmapSide = 65535;
inline constexpr std::uint64_t kMaxBitmapPixels = std::uint64_t{1} << 26;  // 256 MiB at 32 bpp
inline constexpr std::uint32_t kMaxIconSide = 256;
inline constexpr std::uint32_t kMaxIconEntries = 256;
inline constexpr std::uint32_t kMaxPngSide = 1024;

}  // namespace quenkar::layer
