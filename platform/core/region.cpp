/*
 * Wraps a pixman 32-bit region in value semantics, so that sets of pixels can be copied, moved,
 * combined and walked as RECTs. The constructors leave region_ initialised and the destructor
 * releases it; every operation between relies on that, since pixman keeps the rectangles in a
 * block the struct may own. The set operations write their result back into region_, and
 * rectangles are screened for emptiness before their sizes reach pixman.
 */
#include "platform/core/region.h"

#include <utility>
#include <vector>

namespace quenkar::layer {

namespace {

// An empty or inverted rectangle is no pixels; pixman wants it as the empty region.
void InitRect(pixman_region32_t& region, const RECT& r) {
  // Must come before the casts below: left 10 and right 4 give a width of -6, which as unsigned
  // would be 4294967290.
  if (IsEmpty(r)) {
    pixman_region32_init(&region);
  } else {
    pixman_region32_init_rect(&region, r.left, r.top, static_cast<unsigned>(Width(r)),
                              static_cast<unsigned>(Height(r)));
  }
}

}  // namespace

Region::Region() {
  pixman_region32_init(&region_);
}

Region::Region(const RECT& r) {
  InitRect(region_, r);
}

Region::Region(std::span<const RECT> rects) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rects.size());
  for (const RECT& r : rects)
    if (!IsEmpty(r)) boxes.push_back({r.left, r.top, r.right, r.bottom});
  if (!pixman_region32_init_rects(&region_, boxes.data(), static_cast<int>(boxes.size())))
    pixman_region32_init(&region_);  // out of memory: no pixels rather than a broken region
}

Region::Region(const Region& other) {
  // The copy looks at the target's old block before it writes, so the target has to be a valid
  // region first.
  pixman_region32_init(&region_);
  pixman_region32_copy(&region_, &other.region_);
}

// A moved-from region is empty and still usable.
Region::Region(Region&& other) noexcept : region_(other.region_) {
  // Both structs now point at the same block; without this, both destructors would free it.
  pixman_region32_init(&other.region_);
}

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&region_, &other.region_);
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  // The old rectangles go to `other`, whose destructor frees them.
  if (this != &other) std::swap(region_, other.region_);
  return *this;
}

Region::~Region() {
  pixman_region32_fini(&region_);
}

Region::Rectangles Region::Rects() const {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
  // The span points into region_, so it holds only until the region changes or dies.
  return Rectangles({boxes, static_cast<std::size_t>(count)});
}

RECT Region::Bounds() const {
  if (Empty()) return {0, 0, 0, 0};
  const pixman_box32_t& e = region_.extents;
  return {e.x1, e.y1, e.x2, e.y2};
}

bool Region::Contains(POINT p) const {
  return pixman_region32_contains_point(&region_, p.x, p.y, nullptr);
}

Overlap Region::Covers(const RECT& r) const {
  if (IsEmpty(r)) return Overlap::None;
  const pixman_box32_t box{r.left, r.top, r.right, r.bottom};
  switch (pixman_region32_contains_rectangle(&region_, &box)) {
    case PIXMAN_REGION_IN:
      return Overlap::All;
    case PIXMAN_REGION_PART:
      return Overlap::Part;
    default:
      return Overlap::None;
  }
}

bool operator==(const Region& a, const Region& b) {
  return pixman_region32_equal(&a.region_, &b.region_);
}

void Region::Clear() {
  pixman_region32_clear(&region_);
}

void Region::Set(const RECT& r) {
  // Initialising overwrites the struct without freeing, so the old block is released first.
  pixman_region32_fini(&region_);
  InitRect(region_, r);
}

void Region::Add(const RECT& r) {
  if (IsEmpty(r)) return;
  pixman_region32_union_rect(&region_, &region_, r.left, r.top, static_cast<unsigned>(Width(r)),
                             static_cast<unsigned>(Height(r)));
}

void Region::Add(const Region& other) {
  pixman_region32_union(&region_, &region_, &other.region_);
}

void Region::Subtract(const RECT& r) {
  if (IsEmpty(r) || Empty()) return;
  const Region cut(r);
  pixman_region32_subtract(&region_, &region_, &cut.region_);
}

void Region::Subtract(const Region& other) {
  pixman_region32_subtract(&region_, &region_, &other.region_);
}

void Region::Intersect(const RECT& r) {
  if (IsEmpty(r)) {
    Clear();
    return;
  }
  pixman_region32_intersect_rect(&region_, &region_, r.left, r.top, static_cast<unsigned>(Width(r)),
                                 static_cast<unsigned>(Height(r)));
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(&region_, &region_, &other.region_);
}

// Pixels in exactly one of the two: (a - b) + (b - a).
void Region::Xor(const Region& other) {
  // Taken before *this changes. With a = 0..10 and b = 5..15 in one row, `theirs` becomes 10..15,
  // *this becomes 0..5, and the union holds both.
  Region theirs = other;
  theirs.Subtract(*this);
  Subtract(other);
  Add(theirs);
}

void Region::Offset(LONG dx, LONG dy) {
  pixman_region32_translate(&region_, dx, dy);
}

}  // namespace quenkar::layer
