// DrawTextA's layout: line breaks, mnemonic prefixes, tab stops and word wrapping, in pixels of
// one realised font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi32/text/realized_font.h"

namespace quenkar::layer {

struct LaidOutLine {
  std::string bytes;           // what is drawn: prefixes resolved, tabs as spaces
  std::vector<INT> advances;   // one per byte; tabs reach the next tab stop
  LONG width = 0;              // sum of the advances
  std::vector<int> mnemonics;  // indices into `bytes` of the characters an `&` marked
};

// Lays out `text` for DrawTextA's `format` (DT_SINGLELINE, DT_WORDBREAK, DT_EXPANDTABS,
// DT_NOPREFIX, DT_END_ELLIPSIS, DT_WORD_ELLIPSIS) in a rectangle `width` pixels wide. A line break
// (CR LF, CR or LF) ends a line unless DT_SINGLELINE; with DT_WORDBREAK (and not DT_SINGLELINE) a
// line also ends before the word that would cross the width, and the spaces at the break are
// dropped. A word wider than the whole width stays whole, unless an ellipsis option cuts it and
// any other overflowing line to fit with "...".
std::vector<LaidOutLine> LayOutText(const RealizedFont& font, std::string_view text, UINT format,
                                    LONG width);

}  // namespace quenkar::layer
