#include "platform/core/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quenkar::layer {

namespace {

std::size_t PixelCount(int w, int h) {
  return std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0));
}

// Visits the pixels of a w x h surface in order: `kept(row, count)` for the run of `count`
// pixels that stays from `from`, `fill(count)` for new ones. Each pixel is written once.
template <typename Kept, typename Fill>
void Relayout(const Surface& from, int w, int h, Kept kept, Fill fill) {
  const int keepW = std::min(w, from.width), keepH = std::min(h, from.height);
  for (int y = 0; y < keepH; ++y) {
    kept(from.Row(y), std::size_t(keepW));
    fill(std::size_t(w - keepW));
  }
  fill(PixelCount(w, h) - std::size_t(keepH) * w);
}

std::vector<std::uint32_t> InOwnMemory(const Surface& from, int w, int h, std::uint32_t fill) {
  std::vector<std::uint32_t> next;
  next.reserve(PixelCount(w, h));
  Relayout(
      from, w, h,
      [&](const std::uint32_t* row, std::size_t count) {
        next.insert(next.end(), row, row + count);
      },
      [&](std::size_t count) { next.insert(next.end(), count, fill); });
  return next;
}

// The rows move inside the same memory: widening, the last moves first, so that none lands on
// one not yet moved; narrowing, the first moves first.
void RelayoutInPlace(std::uint32_t* p, int oldW, int oldH, int w, int h, std::uint32_t fill) {
  const int keepW = std::max(0, std::min(w, oldW)), keepH = std::max(0, std::min(h, oldH));
  const auto move = [&](int y) {
    std::memmove(p + std::size_t(y) * w, p + std::size_t(y) * oldW, std::size_t(keepW) * 4);
    std::fill_n(p + std::size_t(y) * w + keepW, w - keepW, fill);
  };
  if (w > oldW) {
    for (int y = keepH - 1; y >= 0; --y) move(y);
  } else if (w < oldW) {
    for (int y = 0; y < keepH; ++y) move(y);
  }
  std::fill(p + std::size_t(keepH) * w, p + PixelCount(w, h), fill);
}

}  // namespace

void Surface::Resize(int w, int h, std::uint32_t fill) {
  if (w == width && h == height && !pixels.lent()) return;
  if (w == width && !pixels.lent()) {  // the rows keep their places: the pixels change at the end
    pixels.resize(PixelCount(w, h), fill);
  } else {
    pixels = InOwnMemory(*this, w, h, fill);
  }
  width = w;
  height = h;
}

void Surface::Resize(int w, int h, std::shared_ptr<LentPixels> memory, std::uint32_t fill) {
  if (!memory || memory->size() < PixelCount(w, h)) return Resize(w, h, fill);
  if (memory.get() == pixels.lent() && w == width && h == height) return;
  memory->FinishReads();
  if (memory.get() == pixels.lent()) {
    RelayoutInPlace(pixels.data(), width, height, w, h, fill);
    memory->Unused(PixelCount(w, h));
  } else {
    std::uint32_t* to = memory->data();
    Relayout(
        *this, w, h,
        [&](const std::uint32_t* row, std::size_t count) { to = std::copy_n(row, count, to); },
        [&](std::size_t count) { to = std::fill_n(to, count, fill); });
  }
  pixels = PixelBuffer(std::move(memory), PixelCount(w, h));
  width = w;
  height = h;
}

}  // namespace quenkar::layer
