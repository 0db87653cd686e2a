/*
 * Rasterises simple shapes onto a small fixed canvas and packs the result as an icon or cursor
 * object. Each shape reaches the canvas through Plot, which drops coordinates outside it and
 * records the painted pixel as opaque, so shapes may overhang the edge and later ones cover
 * earlier ones. Outline works from that opacity record and therefore comes after the shapes it
 * should surround. Finish only reads the canvas.
 */
#include "platform/user32/images/image_art.h"

#include <algorithm>
#include <cmath>

namespace quenkar::layer {

void ImageArt::Plot(int x, int y, std::uint32_t color) {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
  pixels_[std::size_t(y * kSize + x)] = color;
  opaque_[std::size_t(y * kSize + x)] = true;
}

void ImageArt::Rect(int left, int top, int right, int bottom, std::uint32_t color) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) Plot(x, y, color);
}

// A pixel belongs to the disc when its centre does: centre (16, 16) with radius 1 paints the 2 x 2
// block of pixels 15 and 16, whose centres lie 0.71 away.
void ImageArt::Disc(double cx, double cy, double radius, std::uint32_t color) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) Plot(x, y, color);
}

void ImageArt::Line(double x0, double y0, double x1, double y1, double width, std::uint32_t color) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // `t` is the position along the segment of the point nearest to the pixel, 0 at the start
      // and 1 at the end. Clamping it gives the line round ends, and a segment of zero length
      // becomes a dot `width` across.
      double t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      if (std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width / 2) Plot(x, y, color);
    }
  }
}

void ImageArt::Polygon(std::initializer_list<std::pair<double, double>> points,
                       std::uint32_t color) {
  const std::vector<std::pair<double, double>> p(points);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      // `j` trails `i` and starts at the last point, so the closing edge is included. Each edge
      // crossed to the right of the pixel flips `inside`, so areas covered twice stay unpainted.
      for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const auto [xi, yi] = p[i];
        const auto [xj, yj] = p[j];
        // The first test holds only for edges whose ends lie on different sides of the pixel's
        // row, which also rules out a zero divisor.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) Plot(x, y, color);
    }
  }
}

void ImageArt::Pattern(int left, int top, std::initializer_list<std::string_view> rows,
                       std::uint32_t color, std::uint32_t other) {
  int y = top;
  for (std::string_view row : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x] == '#') Plot(left + int(x), y, color);
      if (row[x] == 'o') Plot(left + int(x), y, other);
    }
    ++y;
  }
}

void ImageArt::Outline(std::uint32_t color) {
  // Neighbours are tested against a snapshot; with the live record, each painted edge pixel would
  // make the next one an edge and the outline would spread.
  const std::vector<bool> before = opaque_;
  auto opaqueAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kSize && y < kSize && before[std::size_t(y * kSize + x)];
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (opaqueAt(x, y)) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) edge = edge || opaqueAt(x + dx, y + dy);
      if (edge) Plot(x, y, color);
    }
  }
}

std::unique_ptr<IconObject> ImageArt::Finish(bool isIcon, POINT hotSpot) const {
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = isIcon;
  icon->width = kSize;
  icon->height = kSize;
  icon->hotSpot = hotSpot;
  // Marks the picture as shared, so DestroyIcon reports success without removing it.
  icon->shared = true;
  icon->color = Surface(kSize, kSize);
  icon->mask = Surface(kSize, kSize);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // Masked pixels need colour 0, because drawing XORs the colour onto the kept background and
    // any other value would alter it.
    icon->color.pixels[i] = opaque_[i] ? pixels_[i] : 0;
    icon->mask.pixels[i] = opaque_[i] ? 0 : 0x00FFFFFF;
  }
  return icon;
}

}  // namespace quenkar::layer
