// Boolean mixes: the binary ones of pens and brushes (ROP2) and the ternary ones of blits.
#pragma once

#include <cstdint>

namespace quenkar::layer {

// Mode m in 1..16: bit (2P + D) of m - 1 is the result for pen bit P and destination bit D.
inline std::uint32_t MixRop2(int mode, std::uint32_t p, std::uint32_t d) {
  const unsigned k = unsigned(mode - 1);
  std::uint32_t r = 0;
  if (k & 1) r |= ~p & ~d;
  if (k & 2) r |= ~p & d;
  if (k & 4) r |= p & ~d;
  if (k & 8) r |= p & d;
  return r;
}

// The truth table `table` (bits 16-23 of a raster operation): bit (4P + 2S + D) is the result.
inline std::uint32_t MixRop3(std::uint8_t table, std::uint32_t p, std::uint32_t s,
                             std::uint32_t d) {
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!((table >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r;
}

inline std::uint8_t RopTable(std::uint32_t rop) {
  return std::uint8_t((rop >> 16) & 0xFF);
}
// Whether the result depends on the source or the pattern.
inline bool RopUsesSource(std::uint8_t t) {
  return ((t >> 2) & 0x33) != (t & 0x33);
}
inline bool RopUsesPattern(std::uint8_t t) {
  return (t >> 4) != (t & 0x0F);
}

}  // namespace quenkar::layer
