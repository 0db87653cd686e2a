/*
 * Works out, for each destination pixel within the clip, the run of source pixels it covers, using
 * exact integer scaling and mirroring either axis when its size is negative.
 */
#include "platform/gdi32/draw/stretch_map.h"

#include <algorithm>
#include <cstdlib>

namespace quenkar::layer {

namespace {

// The product of two 64-bit values can need up to 128 bits.
__extension__ typedef __int128 Int128;

// floor(i * s / w) for i >= 0 and s, w > 0, exact for any 64-bit inputs.
long long Scale(long long i, long long s, long long w) {
  return (long long)(Int128(i) * s / w);
}

}  // namespace

AxisMap MapAxis(long long dst, long long dstSize, long long src, long long srcSize, int clipLow,
                int clipHigh) {
  AxisMap map;
  const long long W = std::llabs(dstSize), S = std::llabs(srcSize);
  const long long lo = dstSize > 0 ? dst : dst - W;
  const long long first = std::max<long long>(lo, clipLow);
  const long long last = std::min<long long>(lo + W, clipHigh);
  if (first >= last) return map;
  map.first = int(first);
  map.entries.reserve(std::size_t(last - first));
  const auto source = [&](long long j) { return srcSize > 0 ? src + j : src - 1 - j; };
  for (long long pos = first; pos < last; ++pos) {
    // i counts from the edge where the stretch starts, so a negative dstSize numbers pixels from
    // the far end.
    const long long i = dstSize > 0 ? pos - dst : dst - 1 - pos;
    const long long j0 = Scale(i, S, W);
    // Shrinking 10 to 4 covers 0-1, 2-4, 5-6 and 7-9, with no gaps or overlaps. When enlarging,
    // two neighbouring i can scale to the same source pixel, so one pixel is taken outright to
    // avoid an empty run.
    const long long j1 = S <= W ? j0 + 1 : Scale(i + 1, S, W);
    const long long a = source(j0), b = source(j1 - 1);
    map.entries.push_back({int(a), int(std::min(a, b)), int(std::max(a, b))});
  }
  return map;
}

}  // namespace quenkar::layer
