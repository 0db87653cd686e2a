// A set of pixels as non-overlapping rectangles: update regions, clip regions, damage.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace quenkar::layer {

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r) { Add(r); }

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }
  RECT Bounds() const;
  bool Contains(POINT p) const;

  void Clear() { rects_.clear(); }
  void Add(const RECT& r);
  void Add(const Region& other);
  void Subtract(const RECT& r);
  void Subtract(const Region& other);
  void Intersect(const RECT& r);
  void Intersect(const Region& other);
  void Offset(LONG dx, LONG dy);

 private:
  std::vector<RECT> rects_;
};

}  // namespace quenkar::layer
