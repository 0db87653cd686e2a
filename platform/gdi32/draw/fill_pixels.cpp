#include "platform/gdi32/draw/fill_pixels.h"

#include <algorithm>

#include "platform/core/cache_size.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quenkar::layer {

namespace {

// Shorter runs cost more to start a string store or a streamed line for than they gain: a
// loop of vector stores does them best, cached or not.
constexpr std::size_t kMinLongRunPixels = 1024;

// A common desktop cache, for a system that does not report its own.
constexpr std::size_t kAssumedCacheBytes = std::size_t(16) << 20;

std::size_t CachedSurfacePixels() {
  const std::size_t cache = LastLevelCacheBytes();
  return (cache ? cache : kAssumedCacheBytes) / 4 * 3 / sizeof(std::uint32_t);
}

void StorePixels(std::uint32_t* row, std::size_t count, std::uint32_t value) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  // The direction flag is clear at every call, so the store runs forward.
  asm volatile("rep stosl" : "+D"(row), "+c"(count) : "a"(value) : "memory");
#else
  std::fill_n(row, count, value);
#endif
}

#if defined(__SSE2__)
void StreamPixels(std::uint32_t* row, std::size_t count, std::uint32_t value) {
  std::uint32_t* end = row + count;
  // Plain stores up to the first 16-byte boundary, streamed ones over the middle.
  while (row < end && reinterpret_cast<std::uintptr_t>(row) % 16 != 0) *row++ = value;
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  for (; end - row >= 4; row += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(row), four);
  std::fill(row, end, value);
}
#endif

}  // namespace

const std::uint32_t* StreamedFrom(const std::uint32_t* first, std::size_t pixels) {
#if defined(__SSE2__)
  static const std::size_t cached = CachedSurfacePixels();
  return first + std::min(pixels, cached);
#else
  return first + pixels;
#endif
}

bool FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t value,
                const std::uint32_t* streamFrom) {
  if (count < kMinLongRunPixels) {
    std::fill_n(row, count, value);
    return false;
  }
  const std::size_t cached = streamFrom <= row ? 0 : std::min(count, std::size_t(streamFrom - row));
  StorePixels(row, cached, value);
  if (cached == count) return false;
#if defined(__SSE2__)
  StreamPixels(row + cached, count - cached, value);
  return true;
#else
  std::fill_n(row + cached, count - cached, value);
  return false;
#endif
}

void FinishStreamedFill() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace quenkar::layer
