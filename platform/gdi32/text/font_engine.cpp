/*
 * Turns a font description and a DPI into a shared realised font, reusing an earlier one when the
 * key is equal. On a miss it matches a font file, opens it or shares the open one, and keeps the
 * result. The font map owns its fonts, while the file map only observes its files.
 */
#include "platform/gdi32/text/font_engine.h"

#include <cstdio>
#include <tuple>

#include "platform/gdi32/text/font_match.h"

namespace quenkar::layer {

namespace {

// Without a single scalable font every text is blank; say once what mends it.
void ReportNoFont() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr,
               "quenkar: no usable font is installed, so text stays blank; install the package "
               "fonts-dejavu-core\n");
}

// Every field must be listed here, or descriptions that differ only in the missing one would share
// a font.
auto Tied(const FontDescription& d) {
  return std::tie(d.face, d.height, d.weight, d.italic, d.underline, d.strikeOut, d.charSet,
                  d.quality, d.pitchAndFamily);
}

}  // namespace

bool FontEngine::Key::operator<(const Key& other) const {
  if (dpi != other.dpi) return dpi < other.dpi;
  return Tied(description) < Tied(other.description);
}

std::shared_ptr<RealizedFont> FontEngine::Realize(const FontDescription& description, int dpi) {
  const Key key{description, dpi};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;

  const auto choice = MatchFontFile(description);
  // Failures are not kept, so the next request searches again.
  if (!choice) {
    ReportNoFont();
    return nullptr;
  }
  std::shared_ptr<RealizedFont> font = RealizedFont::Create(OpenFile(*choice), description, dpi);
  if (!font) return nullptr;
  // A soft limit: fonts still in use stay, and the map may grow past it.
  if (fonts_.size() >= kKeptFonts) DropUnused();
  fonts_.emplace(key, font);
  return font;
}

std::shared_ptr<FontFile> FontEngine::OpenFile(const FontFileChoice& choice) {
  if (!library_) library_ = FreeTypeLibrary::Create();
  auto& slot = files_[{choice.path, choice.index}];
  if (auto open = slot.lock()) return open;
  auto file = FontFile::Open(library_, choice.path, choice.index);
  slot = file;
  return file;
}

void FontEngine::DropUnused() {
  // A count of 1 means only this map holds the font. Fonts go first, as dropping one may release
  // the last owner of a file, whose entry then expires below.
  std::erase_if(fonts_, [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(files_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace quenkar::layer
