/*
 * Orders the images of an icon by how well they suit a wanted size and decodes them in that order
 * until one works. Ranking uses only the sizes and depths supplied, so images after the first
 * success are never decoded.
 */
#include "platform/formats/icon_selection.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

#include "platform/formats/image_scaling.h"

namespace quenkar::layer {
namespace {

constexpr int kDisplayDepth = 32;

}  // namespace

std::vector<std::size_t> RankIconCandidates(std::span<const IconCandidate> candidates, int width,
                                            int height) {
  // Tuples compare left to right, and smaller is better. For a wanted 40 x 40, sizes 32 and 48 are
  // both at distance 16, and -2304 sorts before -1024, so 48 wins. Depths 32, 8 and 64 rank as
  // -32, -8 and 64. The index makes each key unique, so std::sort gives a fixed order.
  auto key = [&](std::size_t i) {
    const IconCandidate& c = candidates[i];
    const long distance = std::labs(long{c.width} - width) + std::labs(long{c.height} - height);
    const long area = long{c.width} * c.height;
    const int depthRank = c.depth <= kDisplayDepth ? -c.depth : c.depth;
    return std::make_tuple(distance, -area, depthRank, i);
  };
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

std::optional<DecodedIcon> ChooseIconImage(
    std::span<const IconCandidate> candidates, int width, int height,
    const std::function<std::optional<DecodedIcon>(std::size_t)>& decode) {
  if (candidates.empty()) return std::nullopt;
  // Giving one side is enough to request scaling; the other side then comes from the first
  // candidate.
  const bool explicitSize = width != 0 || height != 0;
  const int wantedWidth = width != 0 ? width : candidates.front().width;
  const int wantedHeight = height != 0 ? height : candidates.front().height;
  for (std::size_t index : RankIconCandidates(candidates, wantedWidth, wantedHeight)) {
    auto icon = decode(index);
    if (!icon) continue;
    if (!explicitSize) return icon;
    return ScaleIcon(*icon, wantedWidth, wantedHeight);
  }
  return std::nullopt;
}

}  // namespace quenkar::layer
