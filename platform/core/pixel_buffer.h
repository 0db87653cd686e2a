// The memory of a surface's pixels: its own, or memory lent by whoever shows them (a window's
// segment shared with the X server), so that a window's pixels exist once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace quenkar::layer {

// Memory lent to a surface. Whoever lent it may be reading it still (the X server copying a put
// to the screen): writers call FinishReads before they change a pixel.
class LentPixels {
 public:
  LentPixels(std::uint32_t* pixels, std::size_t count) : pixels_(pixels), count_(count) {}
  virtual ~LentPixels() = default;
  LentPixels(const LentPixels&) = delete;
  LentPixels& operator=(const LentPixels&) = delete;

  std::uint32_t* data() const { return pixels_; }
  std::size_t size() const { return count_; }

  void FinishReads() {
    if (reading_) WaitForReads();
  }
  // The pixels from `used` on are not needed now: their memory may go back to the system.
  virtual void Unused(std::size_t /*used*/) {}

 protected:
  void MarkReading() { reading_ = true; }
  bool Reading() const { return reading_; }
  // Returns once nothing reads the pixels any more; clears the mark.
  virtual void WaitForReads() = 0;
  void MarkRead() { reading_ = false; }

 private:
  std::uint32_t* pixels_;
  std::size_t count_;
  bool reading_ = false;
};

// A vector of pixels that may live in lent memory. A copy is always its own memory; only
// memory of its own changes size.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(std::size_t count, std::uint32_t fill) : own_(count, fill) { PointAtOwn(); }
  PixelBuffer(std::vector<std::uint32_t> pixels) : own_(std::move(pixels)) { PointAtOwn(); }
  PixelBuffer(std::initializer_list<std::uint32_t> pixels) : own_(pixels) { PointAtOwn(); }
  // The first `count` pixels of `memory`.
  PixelBuffer(std::shared_ptr<LentPixels> memory, std::size_t count);

  PixelBuffer(const PixelBuffer& other) : own_(other.begin(), other.end()) { PointAtOwn(); }
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&& other) noexcept { *this = std::move(other); }
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;

  std::uint32_t* data() { return data_; }
  const std::uint32_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t& operator[](std::size_t i) { return data_[i]; }
  const std::uint32_t& operator[](std::size_t i) const { return data_[i]; }
  std::uint32_t* begin() { return data_; }
  std::uint32_t* end() { return data_ + size_; }
  const std::uint32_t* begin() const { return data_; }
  const std::uint32_t* end() const { return data_ + size_; }

  // Null for memory of its own.
  LentPixels* lent() const { return lent_.get(); }

  // Memory of its own from here on; lent memory is let go.
  void assign(std::size_t count, std::uint32_t fill);
  void resize(std::size_t count, std::uint32_t fill = 0);

  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b);

 private:
  void PointAtOwn() {
    data_ = own_.data();
    size_ = own_.size();
  }
  void Own();

  std::vector<std::uint32_t> own_;
  std::shared_ptr<LentPixels> lent_;
  std::uint32_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quenkar::layer
