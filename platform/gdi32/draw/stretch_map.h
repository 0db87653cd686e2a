// Which source pixels each destination pixel of a stretch covers, along one axis.
#pragma once

#include <vector>

namespace quenkar::layer {

struct AxisMap {
  int first = 0;  // first destination position (surface coordinates), then ascending
  struct Entry {
    int primary;  // the source position of the first covered pixel
    int low;      // covered source positions [low, high], ascending
    int high;
  };
  std::vector<Entry> entries;
};

// Maps destination positions in [clipLow, clipHigh) of the rectangle starting at `dst` with
// signed size `dstSize` onto the source rectangle at `src` with signed size `srcSize`
// (a negative size runs from position - 1 downwards). Sizes must be nonzero.
AxisMap MapAxis(long long dst, long long dstSize, long long src, long long srcSize, int clipLow,
                int clipHigh);

}  // namespace quenkar::layer
