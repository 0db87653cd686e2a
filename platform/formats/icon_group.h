// Icon and cursor resources: the group directory (RT_GROUP_ICON, RT_GROUP_CURSOR) that names
// one RT_ICON or RT_CURSOR entry per image, and the cursor image's hot-spot prefix.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"
#include "platform/formats/ico_reader.h"

namespace quenkar::layer {

struct IconGroupEntry {
  IconCandidate size;  // cursor heights already halved
  std::uint16_t id = 0;
};

std::optional<std::vector<IconGroupEntry>> ReadIconGroup(ByteSpan group, IconFileType type);

// An RT_CURSOR entry: a hot spot (two WORDs) and then the image.
std::optional<DecodedIcon> DecodeCursorResource(ByteSpan data);

}  // namespace quenkar::layer
