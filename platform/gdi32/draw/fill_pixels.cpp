#include "platform/gdi32/draw/fill_pixels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quenkar::layer {

namespace {
// Fills below this size, or into surfaces the caches could hold, stay in the caches.
constexpr std::size_t kMinStreamedPixels = 16 * 1024;
constexpr std::size_t kMinStreamedSurfacePixels = 4 * 1024 * 1024;
}  // namespace

bool FillStreams(std::size_t pixels, std::size_t surfacePixels) {
#if defined(__SSE2__)
  return pixels >= kMinStreamedPixels && surfacePixels >= kMinStreamedSurfacePixels;
#else
  (void)pixels;
  (void)surfacePixels;
  return false;
#endif
}

void FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t value, bool stream) {
#if defined(__SSE2__)
  if (stream) {
    std::uint32_t* end = row + count;
    // Plain stores up to the first 16-byte boundary, streamed ones over the middle.
    while (row < end && reinterpret_cast<std::uintptr_t>(row) % 16 != 0) *row++ = value;
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; end - row >= 4; row += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(row), four);
    std::fill(row, end, value);
    return;
  }
#endif
  std::fill_n(row, count, value);
}

void FinishStreamedFill() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace quenkar::layer
