// The extra bytes of a window or a window class: words read and exchanged at a byte offset,
// bounds-checked for the word's own size.
#pragma once

#include <cstring>
#include <vector>

namespace quenkar::layer {

using ExtraBytes = std::vector<unsigned char>;

// True when a word of `size` bytes at `offset` lies wholly inside.
inline bool ExtraWordFits(const ExtraBytes& bytes, int offset, std::size_t size) {
  return offset >= 0 && static_cast<std::size_t>(offset) + size <= bytes.size();
}

template <class T>
bool ReadExtraWord(const ExtraBytes& bytes, int offset, T& value) {
  if (!ExtraWordFits(bytes, offset, sizeof(T))) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return true;
}

// Stores `value` and hands back the previous contents in it.
template <class T>
bool ExchangeExtraWord(ExtraBytes& bytes, int offset, T& value) {
  if (!ExtraWordFits(bytes, offset, sizeof(T))) return false;
  T previous;
  std::memcpy(&previous, bytes.data() + offset, sizeof(T));
  std::memcpy(bytes.data() + offset, &value, sizeof(T));
  value = previous;
  return true;
}

}  // namespace quenkar::layer
