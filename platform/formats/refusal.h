// Why the last reader call on this thread refused its input, for tools that report it (the
// resource generator names it in a build error); the layer's loaders need only the yes or no,
// as a program needs only the failure of LoadImageA.
#pragma once

#include <optional>

namespace quenkar::layer {

// Records `reason` and gives the empty result a refusing reader returns.
std::nullopt_t Refuse(const char* reason);

// The reason of the last refusal on this thread ("" before any).
const char* LastRefusal();

}  // namespace quenkar::layer
