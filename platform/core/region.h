// A set of pixels as y-x banded rectangles on pixman's 32-bit regions: update regions, clip
// regions, damage and the GDI region objects all use this one engine.
#pragma once

#include <pixman.h>

#include <cstddef>
#include <iterator>
#include <span>

#include "platform/core/geometry.h"

namespace quenkar::layer {

// How much of a rectangle a region holds (RectInRegion answers any but None).
enum class Overlap { None, Part, All };

class Region {
 public:
  // The region's rectangles, top to bottom then left to right, as RECTs.
  class Rectangles {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = RECT;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = RECT;
      Iterator() = default;
      explicit Iterator(const pixman_box32_t* box) : box_(box) {}
      RECT operator*() const { return {box_->x1, box_->y1, box_->x2, box_->y2}; }
      Iterator& operator++() {
        ++box_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator old = *this;
        ++box_;
        return old;
      }
      bool operator==(const Iterator&) const = default;

     private:
      const pixman_box32_t* box_ = nullptr;
    };

    explicit Rectangles(std::span<const pixman_box32_t> boxes) : boxes_(boxes) {}
    Iterator begin() const { return Iterator(boxes_.data()); }
    Iterator end() const { return Iterator(boxes_.data() + boxes_.size()); }
    std::size_t size() const { return boxes_.size(); }
    RECT operator[](std::size_t i) const { return *Iterator(&boxes_[i]); }

   private:
    std::span<const pixman_box32_t> boxes_;
  };

  Region();
  explicit Region(const RECT& r);
  // The union of `rects` (in any order, overlapping or not), built in one pass.
  explicit Region(std::span<const RECT> rects);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;
  ~Region();

  // Inline: the message loop asks every window. pixman marks an empty region by a data block
  // with no rectangles (a null block is one rectangle, the extents).
  bool Empty() const { return region_.data && region_.data->numRects == 0; }
  Rectangles Rects() const;
  RECT Bounds() const;  // (0, 0, 0, 0) when empty
  bool Contains(POINT p) const;
  Overlap Covers(const RECT& r) const;
  friend bool operator==(const Region& a, const Region& b);

  void Clear();
  void Set(const RECT& r);
  void Add(const RECT& r);
  void Add(const Region& other);
  void Subtract(const RECT& r);
  void Subtract(const Region& other);
  void Intersect(const RECT& r);
  void Intersect(const Region& other);
  void Xor(const Region& other);
  void Offset(LONG dx, LONG dy);

 private:
  pixman_region32_t region_;
};

}  // namespace quenkar::layer
