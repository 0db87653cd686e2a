#include "platform/gdi32/text/font_match.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/gdi32/text/font_match_cache.h"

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

std::optional<FontFileChoice> MatchWithFontconfig(const FontDescription& description) {
  const bool bold = IsBold(description);
  const bool italic = description.italic;
  if (!description.face.empty()) {
    if (auto named = Match(description.face.c_str(), bold, italic, true)) return named;
  }
  const FaceClass faceClass = ClassifyFace(description.face, description.pitchAndFamily);
  if (auto dejavu = Match(ClassFamily(faceClass), bold, italic, true)) return dejavu;
  return Match(GenericFamily(faceClass), bold, italic, false);
}

// Everything of a description that MatchWithFontconfig reads; the face last, whole.
std::string Request(const FontDescription& description) {
  const FaceClass faceClass = ClassifyFace(description.face, description.pitchAndFamily);
  return std::to_string(IsBold(description)) + std::to_string(description.italic) +
         std::to_string(static_cast<int>(faceClass)) + ':' + description.face;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(name) + '=' + value + '\n' : std::string(name) + " unset\n";
}

std::string ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

// What the matches rest on besides files: fontconfig's version, where it looks for its
// configuration, the languages it prefers and the program name its rules may test.
std::string MatchContext() {
  std::string context = "fontconfig " + std::to_string(FcGetVersion()) + '\n';
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
                           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CACHE_HOME",
                           "FC_LANG", "LC_ALL", "LC_CTYPE", "LANG"}) {
    context += Environment(name);
  }
  return context + ProgramPath();
}

void AddAll(std::vector<std::string>& to, FcStrList* list) {
  if (!list) return;
  while (FcChar8* s = FcStrListNext(list)) to.emplace_back(reinterpret_cast<const char*>(s));
  FcStrListDone(list);
}

// The files and directories the matches were made from: fontconfig's configuration, its font
// directories, the user's configuration that the system's includes when it exists, and this
// program, whose own choices (the DejaVu faces of the classes) may change with a new build.
std::vector<std::string> MatchDependencies() {
  std::vector<std::string> paths{ProgramPath()};
  FcConfig* config = FcConfigGetCurrent();
  AddAll(paths, FcConfigGetConfigFiles(config));
  AddAll(paths, FcConfigGetFontDirs(config));
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string user = xdg && *xdg ? xdg : home ? std::string(home) + "/.config" : "";
  if (!user.empty()) {
    paths.push_back(user + "/fontconfig/fonts.conf");
    paths.push_back(user + "/fontconfig/conf.d");
  }
  if (home) {
    paths.push_back(std::string(home) + "/.fonts.conf");
    paths.push_back(std::string(home) + "/.fonts.conf.d");
  }
  return paths;
}

// A name of the program's own for its file of matches: programs that share one file would
// void each other's matches at every start, as the program is part of what they rest on.
std::string ProgramKey() {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : ProgramPath()) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// $XDG_CACHE_HOME/quenkar/font-matches-<program>, else under ~/.cache; none when
// QUENKAR_FONT_CACHE=0.
std::filesystem::path CacheFile() {
  if (const char* off = std::getenv("QUENKAR_FONT_CACHE"); off && std::string_view(off) == "0") {
    return {};
  }
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path dir;
  if (xdg && *xdg == '/') {
    dir = xdg;
  } else if (home && *home == '/') {
    dir = std::filesystem::path(home) / ".cache";
  } else {
    return {};
  }
  return dir / "quenkar" / ("font-matches-" + ProgramKey());
}

struct CachedMatches {
  std::mutex lock;
  std::filesystem::path file = CacheFile();
  FontMatchCache cache;

  CachedMatches() {
    cache.context = MatchContext();
    if (file.empty()) return;
    if (auto stored = LoadFontMatchCache(file, cache.context)) cache = std::move(*stored);
  }
};

}  // namespace

std::optional<FontFileChoice> MatchFontFile(const FontDescription& description) {
  static CachedMatches cached;
  if (cached.file.empty()) return MatchWithFontconfig(description);
  const std::lock_guard hold(cached.lock);
  const std::string request = Request(description);
  if (auto hit = cached.cache.matches.find(request); hit != cached.cache.matches.end()) {
    return hit->second;
  }
  auto choice = MatchWithFontconfig(description);
  if (choice) {
    cached.cache.matches[request] = *choice;
    cached.cache.dependencies = MatchDependencies();
    SaveFontMatchCache(cached.file, cached.cache);
  }
  return choice;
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
