/*
 * Sorts a requested font into one of three rendering classes by its face name and pitch bits. The
 * lowercased name is looked up whole in the fixed-pitch list, then in the serif list, and what
 * matches neither is sans.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/gdi32/text/font_description.h"

namespace quenkar::layer {

namespace {

constexpr BYTE kPitchMask = 0x03;
constexpr BYTE kFixedPitch = 0x01;

// Entries must be lowercase, since they are compared with a lowered name.
constexpr std::array<std::string_view, 8> kMonoFaces = {
    "courier",  "courier new",    "fixedsys",  "terminal",
    "consolas", "lucida console", "monospace", "system fixed"};
constexpr std::array<std::string_view, 6> kSerifFaces = {
    "times new roman", "times", "georgia", "ms serif", "serif", "book antiqua"};

std::string Lowered(const std::string& s) {
  std::string out = s;
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& names, const std::string& lowered) {
  return std::find(names.begin(), names.end(), lowered) != names.end();
}

}  // namespace

FaceClass ClassifyFace(const std::string& face, BYTE pitchAndFamily) {
  const std::string name = Lowered(face);
  // Fixed pitch outranks the serif list: "Georgia" with pitch bits 1 is Mono, with 0 Serif.
  if (Listed(kMonoFaces, name) || (pitchAndFamily & kPitchMask) == kFixedPitch) {
    return FaceClass::Mono;
  }
  if (Listed(kSerifFaces, name)) return FaceClass::Serif;
  // Tahoma, MS Sans Serif, MS Shell Dlg, Arial, Segoe UI, System and every unknown name.
  return FaceClass::Sans;
}

}  // namespace quenkar::layer
