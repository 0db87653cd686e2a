#include "platform/core/surface.h"

#include <algorithm>

namespace quenkar::layer {

void Surface::Resize(int w, int h, std::uint32_t fill) {
  if (w == width && h == height) return;
  std::vector<std::uint32_t> next(std::size_t(w) * h, fill);
  const int keepW = std::min(w, width), keepH = std::min(h, height);
  for (int y = 0; y < keepH; ++y) std::copy_n(Row(y), keepW, next.data() + std::size_t(y) * w);
  pixels = std::move(next);
  width = w;
  height = h;
}

}  // namespace quenkar::layer
