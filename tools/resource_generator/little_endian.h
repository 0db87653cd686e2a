// Bounds-checked little-endian reads from a byte block; callers check sizes first, and a read
// outside the block throws instead of reading past it.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace quenkar::tools {

// Reads little-endian integers from a byte span through one shared range check, which throws
// FormatError. The span is not owned, so the bytes must outlive the reader.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LittleEndian {
 public:
  explicit LittleEndian(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8(std::uint64_t offset) const { return bytes_[Check(offset, 1)]; }
  std::uint16_t U16(std::uint64_t offset) const {
    const std::size_t at = Check(offset, 2);
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t U32(std::uint64_t offset) const {
    const std::size_t at = Check(offset, 4);
    // Each byte is widened to unsigned before the shift; as a signed int, a byte of 0x80 or more
    // would run into the sign bit at << 24.
    return static_cast<std::uint32_t>(bytes_[at]) |
           static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
  }
  std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
  std::uint64_t size() const { return bytes_.size(); }

 private:
  std::size_t Check(std::uint64_t offset, std::uint64_t count) const {
    // Written as a subtraction because offset + count could wrap. In 10 bytes, U32(6) passes with
    // 4 left, while U32(7) throws with 3 left.
    if (offset > bytes_.size() || count > bytes_.size() - offset) {
      throw FormatError("the data ends early");
    }
    return static_cast<std::size_t>(offset);
  }
  std::span<const std::uint8_t> bytes_;
};

}  // namespace quenkar::tools
