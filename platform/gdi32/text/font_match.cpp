#include "platform/gdi32/text/font_match.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace quenkar::layer {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const char* ClassFamily(FaceClass c) {
  switch (c) {
    case FaceClass::Mono:
      return "DejaVu Sans Mono";
    case FaceClass::Serif:
      return "DejaVu Serif";
    case FaceClass::Sans:
      break;
  }
  return "DejaVu Sans";
}

const char* GenericFamily(FaceClass c) {
  switch (c) {
    case FaceClass::Mono:
      return "monospace";
    case FaceClass::Serif:
      return "serif";
    case FaceClass::Sans:
      break;
  }
  return "sans-serif";
}

bool HasFamily(FcPattern* match, const char* family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(value), family) == 0) return true;
  }
  return false;
}

// fontconfig's best scalable face for `family`; with `exact`, only a face of that very family.
std::optional<FontFileChoice> Match(const char* family, bool bold, bool italic, bool exact) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  if (exact && !HasFamily(match.get(), family)) return std::nullopt;

  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  if (FcPatternGetBool(match.get(), FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
    return std::nullopt;
  }
  FontFileChoice choice;
  choice.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &choice.index);
  return choice;
}

}  // namespace

std::optional<FontFileChoice> MatchFontFile(const FontDescription& description) {
  const bool bold = IsBold(description);
  const bool italic = description.italic;
  if (!description.face.empty()) {
    if (auto named = Match(description.face.c_str(), bold, italic, true)) return named;
  }
  const FaceClass faceClass = ClassifyFace(description.face, description.pitchAndFamily);
  if (auto dejavu = Match(ClassFamily(faceClass), bold, italic, true)) return dejavu;
  return Match(GenericFamily(faceClass), bold, italic, false);
}

}  // namespace quenkar::layer

// fontconfig loses a few hundred bytes once while it parses the system configuration; tell
// LeakSanitizer (in sanitized builds) that it is not ours, or every program using text would
// fail its leak check at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
