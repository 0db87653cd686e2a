// Reading a whole file that outside hands may have replaced: only a regular file is read, and
// opening never waits (a FIFO or a device in its place would block start-up for ever).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace quenkar::layer {

// The bytes of `path` when it is a regular file of at most `maxBytes`; empty for anything else.
std::optional<std::vector<std::byte>> ReadRegularFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes);

}  // namespace quenkar::layer
