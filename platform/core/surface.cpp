#include "platform/core/surface.h"

#include <algorithm>

namespace quenkar::layer {

// Each pixel is written once: kept ones copied, new ones filled.
void Surface::Resize(int w, int h, std::uint32_t fill) {
  if (w == width && h == height) return;
  const std::size_t count = std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0));
  if (w == width) {  // the rows keep their places: the pixels grow or shrink at the end
    pixels.resize(count, fill);
    if (pixels.capacity() > 2 * count) pixels.shrink_to_fit();
    height = h;
    return;
  }
  const int keepW = std::min(w, width), keepH = std::min(h, height);
  std::vector<std::uint32_t> next;
  next.reserve(count);
  for (int y = 0; y < keepH; ++y) {
    next.insert(next.end(), Row(y), Row(y) + keepW);
    next.insert(next.end(), std::size_t(w - keepW), fill);
  }
  next.resize(count, fill);
  pixels = std::move(next);
  width = w;
  height = h;
}

}  // namespace quenkar::layer
