// The pixels of a top-level window, a memory bitmap or the screen: 32 bits a pixel, 0x00RRGGBB
// (little-endian B, G, R, X bytes, as X11 true-colour visuals take them).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/pixel_buffer.h"

namespace quenkar::layer {

struct Surface {
  int width = 0;
  int height = 0;
  PixelBuffer pixels;  // rows top-down, `width` pixels a row

  Surface() = default;
  Surface(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  std::uint32_t* Row(int y) { return pixels.data() + std::size_t(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + std::size_t(y) * width; }

  // New size; the pixels that stay inside keep their place, new ones are `fill`.
  void Resize(int w, int h, std::uint32_t fill = 0);
  // The same, in `memory` from now on (at least w * h pixels); null: memory of its own.
  void Resize(int w, int h, std::shared_ptr<LentPixels> memory, std::uint32_t fill = 0);
};

}  // namespace quenkar::layer
