// Finding the font file for a font description through fontconfig.
#pragma once

#include <optional>
#include <string>

#include "platform/gdi32/text/font_description.h"

namespace quenkar::layer {

struct FontFileChoice {
  std::string path;
  int index = 0;  // face within the file

  bool operator==(const FontFileChoice&) const = default;
};

// The face asked for by name when it is installed, else the installed face of its class
// (DejaVu first, so that every machine with fonts-dejavu-core renders alike), else whatever
// fontconfig offers for the class. Empty only when no scalable font is installed at all.
// Matches are kept in the user's cache directory (off with QUENKAR_FONT_CACHE=0) and reused
// while fontconfig's configuration and font directories are unchanged.
std::optional<FontFileChoice> MatchFontFile(const FontDescription& description);

}  // namespace quenkar::layer
