// A brush made ready to paint on one canvas: colours resolved, pattern converted, origin placed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi32/dc/device_context.h"

namespace quenkar::layer {

class BrushPaint {
 public:
  enum class Kind { None, Solid, Hatched, Pattern };

  // An invalid or BS_NULL brush paints nothing.
  static BrushPaint For(const Canvas& canvas, HBRUSH brush);

  Kind kind() const { return kind_; }
  std::uint32_t solid() const { return color_; }

  // The pattern pixel at surface (x, y); false where the brush leaves the pixel alone
  // (hatch gaps in TRANSPARENT mode, or a null brush).
  bool At(int x, int y, std::uint32_t& pixel) const {
    switch (kind_) {
      case Kind::None:
        return false;
      case Kind::Solid:
        pixel = color_;
        return true;
      case Kind::Hatched:
        if (Hatch(Mod(x - origin_.x, 8), Mod(y - origin_.y, 8))) {
          pixel = color_;
          return true;
        }
        pixel = background_;
        return opaqueGaps_;
      case Kind::Pattern:
        pixel = pattern_[std::size_t(Mod(y - origin_.y, height_)) * width_ +
                         std::size_t(Mod(x - origin_.x, width_))];
        return true;
    }
    return false;
  }

 private:
  static int Mod(int a, int n) {
    const int m = a % n;
    return m < 0 ? m + n : m;
  }
  bool Hatch(int u, int v) const;

  Kind kind_ = Kind::None;
  std::uint32_t color_ = 0;
  std::uint32_t background_ = 0;
  bool opaqueGaps_ = true;
  int hatch_ = 0;
  POINT origin_{0, 0};
  int width_ = 1, height_ = 1;
  std::vector<std::uint32_t> pattern_;
};

// Paints the clipped part of row y, columns [x0, x1), through the ROP2 mix (R2_COPYPEN for a
// plain pattern copy); returns whether anything was painted.
void PaintBrushSpan(Canvas& canvas, const BrushPaint& brush, int y, int x0, int x1, int rop2);

// Fills the clipped part of `rect` with the brush as a pattern copy and records the damage.
void PaintBrushRect(Canvas& canvas, const BrushPaint& brush, const RECT& rect);

}  // namespace quenkar::layer
