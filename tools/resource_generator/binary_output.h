// Little-endian writes into a resource's bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace quenkar::tools {

// Appends integers to a byte vector low byte first and pads it with zeros to a multiple of four.
// PutU16 keeps just the low 16 bits of its argument.
inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

inline void PadToDword(std::vector<std::uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

}  // namespace quenkar::tools
