#include "platform/core/region.h"

namespace quenkar::layer {

namespace {

// Appends to `out` the parts of `r` outside `cut`: at most four bands.
void AppendDifference(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
  const RECT overlap = Intersection(r, cut);
  if (IsEmpty(overlap)) {
    out.push_back(r);
    return;
  }
  if (r.top < overlap.top) out.push_back({r.left, r.top, r.right, overlap.top});
  if (overlap.bottom < r.bottom) out.push_back({r.left, overlap.bottom, r.right, r.bottom});
  if (r.left < overlap.left) out.push_back({r.left, overlap.top, overlap.left, overlap.bottom});
  if (overlap.right < r.right) out.push_back({overlap.right, overlap.top, r.right, overlap.bottom});
}

}  // namespace

RECT Region::Bounds() const {
  if (rects_.empty()) return {0, 0, 0, 0};
  RECT b = rects_.front();
  for (const RECT& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool Region::Contains(POINT p) const {
  for (const RECT& r : rects_)
    if (layer::Contains(r, p)) return true;
  return false;
}

void Region::Add(const RECT& r) {
  if (IsEmpty(r)) return;
  Subtract(r);
  rects_.push_back(r);
}

void Region::Add(const Region& other) {
  for (const RECT& r : other.rects_) Add(r);
}

void Region::Subtract(const RECT& cut) {
  if (IsEmpty(cut)) return;
  std::vector<RECT> kept;
  kept.reserve(rects_.size());
  for (const RECT& r : rects_) AppendDifference(r, cut, kept);
  rects_ = std::move(kept);
}

void Region::Subtract(const Region& other) {
  for (const RECT& r : other.rects_) Subtract(r);
}

void Region::Intersect(const RECT& clip) {
  std::vector<RECT> kept;
  kept.reserve(rects_.size());
  for (const RECT& r : rects_) {
    const RECT part = Intersection(r, clip);
    if (!IsEmpty(part)) kept.push_back(part);
  }
  rects_ = std::move(kept);
}

void Region::Intersect(const Region& other) {
  std::vector<RECT> kept;
  for (const RECT& a : rects_)
    for (const RECT& b : other.rects_) {
      const RECT part = Intersection(a, b);
      if (!IsEmpty(part)) kept.push_back(part);
    }
  rects_ = std::move(kept);
}

void Region::Offset(LONG dx, LONG dy) {
  for (RECT& r : rects_) r = layer::Offset(r, dx, dy);
}

}  // namespace quenkar::layer
