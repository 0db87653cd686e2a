// The images of bitmap, icon and cursor files, checked by the layer's own readers at build time:
// a file the layer would refuse to load fails the build with the reader's reason.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/formats/ico_reader.h"

namespace quenkar::tools {

// A bitmap file as the packed DIB of a BITMAP resource.
std::vector<std::uint8_t> PackedDibOfBitmapFile(std::span<const std::uint8_t> file);

// Every image of an icon or cursor file, each one decoded once to check it.
std::vector<layer::IconDirectoryEntry> IconFileImages(std::span<const std::uint8_t> file,
                                                      layer::IconFileType expected);

}  // namespace quenkar::tools
