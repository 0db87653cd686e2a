// A small painter for the layer's own system icons and cursors: 32 x 32 colour pixels with a
// transparency mask, shapes placed by pixel centres.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/user32/images/icon_object.h"

namespace quenkar::layer {

class ImageArt {
 public:
  static constexpr int kSize = 32;

  ImageArt() : pixels_(kSize * kSize, 0), opaque_(kSize * kSize, false) {}

  void Plot(int x, int y, std::uint32_t color);
  void Rect(int left, int top, int right, int bottom,
            std::uint32_t color);  // right, bottom excluded
  void Disc(double cx, double cy, double radius, std::uint32_t color);
  void Line(double x0, double y0, double x1, double y1, double width, std::uint32_t color);
  void Polygon(std::initializer_list<std::pair<double, double>> points, std::uint32_t color);
  // Rows of text: '#' paints `color`, 'o' paints `other`, anything else leaves the pixel.
  void Pattern(int left, int top, std::initializer_list<std::string_view> rows, std::uint32_t color,
               std::uint32_t other = 0);
  // Paints every transparent pixel next to (8 neighbours) an opaque one.
  void Outline(std::uint32_t color);

  // The icon or cursor these pixels make: opaque pixels show their colour, the rest is masked.
  std::unique_ptr<IconObject> Finish(bool isIcon, POINT hotSpot) const;

 private:
  std::vector<std::uint32_t> pixels_;
  std::vector<bool> opaque_;
};

// The layer's picture for an IDI_ or IDC_ value, or null for values it has none for.
std::unique_ptr<IconObject> DrawSystemIcon(WORD id);
std::unique_ptr<IconObject> DrawSystemCursor(WORD id);

}  // namespace quenkar::layer
