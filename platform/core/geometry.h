// Rectangle arithmetic shared by the whole layer (Win32 RECTs: right and bottom exclusive).
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/win32/base.h"

namespace quenkar::layer {

inline bool IsEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}
inline LONG Width(const RECT& r) {
  return r.right - r.left;
}
inline LONG Height(const RECT& r) {
  return r.bottom - r.top;
}

inline RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return IsEmpty(r) ? RECT{0, 0, 0, 0} : r;
}

// The same rectangle with its corners in order (left <= right, top <= bottom).
inline RECT Normalized(const RECT& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

inline RECT Offset(RECT r, LONG dx, LONG dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Coordinate sums as Windows computes them: in 32 bits, wrapping instead of overflowing.
inline LONG WrappingAdd(LONG a, LONG b) {
  return static_cast<LONG>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline LONG WrappingSubtract(LONG a, LONG b) {
  return static_cast<LONG>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace quenkar::layer

// At global scope, where RECT lives, so that lookup finds it everywhere.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
