// Realised fonts shared by every font object and DC of the process: one FreeType library, each
// font file opened once, each (description, DPI) realised once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/gdi32/text/font_description.h"
#include "platform/gdi32/text/font_match.h"
#include "platform/gdi32/text/freetype.h"
#include "platform/gdi32/text/realized_font.h"

namespace quenkar::layer {

class FontEngine {
 public:
  // The shared realisation of `description` at `dpi`; null when no usable font exists for it.
  std::shared_ptr<RealizedFont> Realize(const FontDescription& description, int dpi);

 private:
  struct Key {
    FontDescription description;
    int dpi;
    bool operator<(const Key& other) const;
  };
  // Realised fonts no longer used elsewhere are dropped once this many are kept.
  static constexpr std::size_t kKeptFonts = 64;

  std::shared_ptr<FontFile> OpenFile(const FontFileChoice& choice);
  void DropUnused();

  std::shared_ptr<FreeTypeLibrary> library_;
  std::map<std::pair<std::string, int>, std::weak_ptr<FontFile>> files_;
  std::map<Key, std::shared_ptr<RealizedFont>> fonts_;
};

}  // namespace quenkar::layer
