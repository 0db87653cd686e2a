// Writing one pixel value over runs of a surface: the solid fill under FillRect, PatBlt and the
// insides of shapes. Long runs go through the processor's string store, which writes whole
// lines without reading them first and leaves them in the caches. Of a surface larger than
// three quarters of the last-level cache only that much is written so, leaving the cache room
// for the rest of the program and its neighbours; the rest streams past the caches, which
// would otherwise evict the lines the next fill of the first part needs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quenkar::layer {

// The first pixel of the surface at `first` of `pixels` pixels from which fills stream past the
// caches; its end when the caches can hold all of it.
const std::uint32_t* StreamedFrom(const std::uint32_t* first, std::size_t pixels);

// Sets `count` pixels from `row` to `value`, streaming those of a long run from `streamFrom`
// on; true when some did stream.
bool FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t value,
                const std::uint32_t* streamFrom);

// Sets `count` pixels from `row` to `value`, all through the caches.
inline void FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t value) {
  FillPixels(row, count, value, row + count);
}

// Orders streamed stores before anything that reads the pixels next.
void FinishStreamedFill();

}  // namespace quenkar::layer
