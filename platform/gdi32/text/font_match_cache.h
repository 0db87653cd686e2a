// Font matches kept between runs, so that a start need not wait for fontconfig to load its
// configuration when nothing that configuration reads has changed since the matches were made.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi32/text/font_match.h"

namespace quenkar::layer {

struct FontMatchCache {
  std::string context;                    // what else the matches rest on (version, environment)
  std::vector<std::string> dependencies;  // files and directories whose change voids the matches
  std::map<std::string, FontFileChoice> matches;  // by request
};

// The cache stored in `file` when the file is whole, was made in `context` and none of its
// dependencies has changed (or appeared, or gone) since; matches whose font file is gone are
// left out. Empty for anything else: a missing, truncated, oversized or malformed file.
std::optional<FontMatchCache> LoadFontMatchCache(const std::filesystem::path& file,
                                                 std::string_view context);

// Stores `cache` with the present state of its dependencies, through a temporary file renamed
// into place so that readers see the old file or the new one; false when it cannot be written.
bool SaveFontMatchCache(const std::filesystem::path& file, const FontMatchCache& cache);

}  // namespace quenkar::layer
