// Choosing one image of an icon or cursor file or resource group for a wanted size.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/formats/decoded_image.h"

namespace quenkar::layer {

struct IconCandidate {
  int width = 0;  // as the directory gives it, 0 already turned into 256
  int height = 0;
  int depth = 0;
};

// Candidate indices, best first: exact size, else the smallest |w - W| + |h - H| (the larger
// image on a tie); among equal sizes the deepest up to 32 bpp, then directory order.
std::vector<std::size_t> RankIconCandidates(std::span<const IconCandidate> candidates, int width,
                                            int height);

// Decodes the best candidate that decodes. A wanted `width` or `height` of 0 means the first
// candidate's; when either was given, the result is scaled to the wanted size.
std::optional<DecodedIcon> ChooseIconImage(
    std::span<const IconCandidate> candidates, int width, int height,
    const std::function<std::optional<DecodedIcon>(std::size_t)>& decode);

}  // namespace quenkar::layer
