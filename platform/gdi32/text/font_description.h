// What a program asks of a font, in the terms of LOGFONTA, and the rendering face it maps to.
#pragma once

#include <string>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct FontDescription {
  std::string face;  // at most 31 bytes, as LOGFONTA holds it
  LONG height = 0;   // < 0: character height, > 0: cell height, 0: the default size
  LONG weight = 0;   // 0 means normal
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  BYTE charSet = 0;
  BYTE quality = 0;
  BYTE pitchAndFamily = 0;

  bool operator==(const FontDescription&) const = default;
};

inline bool IsBold(const FontDescription& d) {
  return d.weight >= 600;
}

// The three rendering faces every requested name falls into.
enum class FaceClass { Sans, Mono, Serif };

// The one place where Windows face names meet the faces we render with.
FaceClass ClassifyFace(const std::string& face, BYTE pitchAndFamily);

}  // namespace quenkar::layer
