/*
 * Keeps a run of 32-bit pixels either in its own vector or in shared lent memory, with data_ and
 * size_ describing whichever is in use. Copy assignment yields owned pixels, a move carries the
 * loan along, and resize first turns a loan into a copy.
 */
#include "platform/core/pixel_buffer.h"

#include <algorithm>

namespace quenkar::layer {

PixelBuffer::PixelBuffer(std::shared_ptr<LentPixels> memory, std::size_t count)
    : lent_(std::move(memory)) {
  data_ = lent_ ? lent_->data() : nullptr;
  size_ = lent_ ? std::min(count, lent_->size()) : 0;
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this == &other) return *this;
  own_.assign(other.begin(), other.end());
  lent_.reset();
  PointAtOwn();
  return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this == &other) return *this;
  own_ = std::move(other.own_);
  lent_ = std::move(other.lent_);
  // Moving the vector hands over its block, so this pointer still reaches the pixels.
  data_ = other.data_;
  size_ = other.size_;
  other.own_.clear();
  other.PointAtOwn();
  return *this;
}

void PixelBuffer::Own() {
  if (!lent_) return;
  // The copy comes before the reset, which may free the lent memory.
  own_.assign(begin(), end());
  lent_.reset();
  PointAtOwn();
}

void PixelBuffer::assign(std::size_t count, std::uint32_t fill) {
  lent_.reset();
  own_.assign(count, fill);
  PointAtOwn();
}

void PixelBuffer::resize(std::size_t count, std::uint32_t fill) {
  Own();
  own_.resize(count, fill);
  if (own_.capacity() > 2 * count) own_.shrink_to_fit();
  PointAtOwn();
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace quenkar::layer
