// Little-endian field reads from an untrusted byte buffer. Every read names its offset and is
// checked against the buffer's end in 64-bit arithmetic, so no offset or size taken from a file
// can make a read leave the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quenkar::layer {

using ByteSpan = std::span<const std::byte>;

class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  std::uint64_t size() const { return bytes_.size(); }

  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  std::optional<std::uint8_t> U8(std::uint64_t offset) const {
    if (!Has(offset, 1)) return std::nullopt;
    return At(offset);
  }
  std::optional<std::uint16_t> U16(std::uint64_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(At(offset) | At(offset + 1) << 8);
  }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(At(offset)) |
           static_cast<std::uint32_t>(At(offset + 1)) << 8 |
           static_cast<std::uint32_t>(At(offset + 2)) << 16 |
           static_cast<std::uint32_t>(At(offset + 3)) << 24;
  }
  std::optional<std::int32_t> I32(std::uint64_t offset) const {
    auto value = U32(offset);
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
  }

  // `count` bytes from `offset`, or nothing when they are not all there.
  std::optional<ByteSpan> Bytes(std::uint64_t offset, std::uint64_t count) const {
    if (!Has(offset, count)) return std::nullopt;
    return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
  }
  // Everything from `offset` to the end (empty when `offset` is past it).
  ByteSpan From(std::uint64_t offset) const {
    if (offset >= bytes_.size()) return {};
    return bytes_.subspan(static_cast<std::size_t>(offset));
  }

 private:
  std::uint8_t At(std::uint64_t offset) const {
    return static_cast<std::uint8_t>(bytes_[static_cast<std::size_t>(offset)]);
  }

  ByteSpan bytes_;
};

}  // namespace quenkar::layer
