// Writing one pixel value over runs of a surface. Fills too large to stay in the caches go
// around them: the stores then skip reading every line before writing it, and the cache keeps
// what is used next.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quenkar::layer {

// Whether a fill of `pixels` pixels into a surface of `surfacePixels` streams past the caches.
bool FillStreams(std::size_t pixels, std::size_t surfacePixels);

// Sets `count` pixels from `row` to `value`; `stream` as FillStreams decided for the whole fill.
void FillPixels(std::uint32_t* row, std::size_t count, std::uint32_t value, bool stream);

// Orders streamed stores before anything that reads the pixels next.
void FinishStreamedFill();

}  // namespace quenkar::layer
