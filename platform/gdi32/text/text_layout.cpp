#include "platform/gdi32/text/text_layout.h"

namespace quenkar::layer {

namespace {

constexpr int kTabCharacters = 8;

bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// A paragraph's text with its prefixes resolved: `&x` marks x, `&&` is one ampersand, and a
// lone `&` at the end disappears.
struct Resolved {
  std::string bytes;
  std::vector<bool> marked;
};

Resolved ResolvePrefixes(std::string_view paragraph, bool prefixes) {
  Resolved out;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    bool mark = false;
    if (prefixes && paragraph[i] == '&') {
      if (++i == paragraph.size()) break;
      mark = paragraph[i] != '&';
    }
    out.bytes.push_back(paragraph[i]);
    out.marked.push_back(mark);
  }
  return out;
}

class LineBuilder {
 public:
  LineBuilder(const RealizedFont& font, UINT format)
      : font_(font),
        expandTabs_(format & DT_EXPANDTABS),
        tabWidth_(std::max<LONG>(1, kTabCharacters * font.CellMetrics().tmAveCharWidth)) {}

  // The advance of `c` if it were placed at `x` on a line.
  INT AdvanceAt(char c, LONG x) const {
    if (c == '\t' && expandTabs_) return static_cast<INT>((x / tabWidth_ + 1) * tabWidth_ - x);
    return font_.Advance(static_cast<unsigned char>(c));
  }

  // The line made of resolved[begin, end).
  LaidOutLine Make(const Resolved& resolved, std::size_t begin, std::size_t end) const {
    LaidOutLine line;
    for (std::size_t i = begin; i < end; ++i) {
      const char c = resolved.bytes[i];
      const INT advance = AdvanceAt(c, line.width);
      if (resolved.marked[i]) line.mnemonics.push_back(static_cast<int>(line.bytes.size()));
      line.bytes.push_back(c == '\t' && expandTabs_ ? ' ' : c);
      line.advances.push_back(advance);
      line.width += advance;
    }
    return line;
  }

 private:
  const RealizedFont& font_;
  bool expandTabs_;
  LONG tabWidth_;
};

// Greedy word wrap: [begin, end) of each line of the paragraph.
void WrapParagraph(const Resolved& p, const LineBuilder& builder, LONG width,
                   std::vector<LaidOutLine>& lines) {
  const std::size_t n = p.bytes.size();
  std::size_t begin = 0;
  do {
    LONG x = 0;
    std::size_t i = begin;
    std::size_t lineEnd = begin;  // end of the last whole word that fits
    bool anyWord = false;
    while (i < n) {
      // Spaces, then a word; the line may end before either.
      std::size_t j = i;
      LONG after = x;
      while (j < n && IsSpace(p.bytes[j])) after += builder.AdvanceAt(p.bytes[j++], after);
      std::size_t k = j;
      while (k < n && !IsSpace(p.bytes[k])) after += builder.AdvanceAt(p.bytes[k++], after);
      if (k == j) {  // trailing spaces: they stay on this line only when it has no word yet
        if (!anyWord) lineEnd = k;
        i = k;
        break;
      }
      if (anyWord && after > width) break;
      anyWord = true;
      lineEnd = k;
      x = after;
      i = k;
    }
    lines.push_back(builder.Make(p, begin, lineEnd));
    // The next line starts at the next word: the spaces at a break are dropped.
    begin = lineEnd;
    while (begin < n && IsSpace(p.bytes[begin])) ++begin;
  } while (begin < n);
}

// Cuts a line that overflows `width` and ends it with "...", all within the width if it can be.
void EndWithEllipsis(LaidOutLine& line, const RealizedFont& font, LONG width) {
  if (line.width <= width) return;
  const INT dot = font.Advance('.');
  while (!line.bytes.empty() && line.width + 3 * dot > width) {
    line.width -= line.advances.back();
    line.advances.pop_back();
    line.bytes.pop_back();
  }
  std::erase_if(line.mnemonics, [&](int i) { return i >= static_cast<int>(line.bytes.size()); });
  line.bytes += "...";
  line.advances.insert(line.advances.end(), 3, dot);
  line.width += 3 * dot;
}

}  // namespace

std::vector<LaidOutLine> LayOutText(const RealizedFont& font, std::string_view text, UINT format,
                                    LONG width) {
  const LineBuilder builder(font, format);
  const bool prefixes = !(format & DT_NOPREFIX);
  std::vector<LaidOutLine> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = start;
    if (!(format & DT_SINGLELINE)) {
      while (end < text.size() && !IsBreak(text[end])) ++end;
    } else {
      end = text.size();
    }
    const Resolved paragraph = ResolvePrefixes(text.substr(start, end - start), prefixes);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      WrapParagraph(paragraph, builder, width, lines);
    } else {
      lines.push_back(builder.Make(paragraph, 0, paragraph.bytes.size()));
    }
    if (end >= text.size()) break;
    end += (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    if (end >= text.size()) break;  // a final line break opens no empty line
    start = end;
  }
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
    for (LaidOutLine& line : lines) EndWithEllipsis(line, font, width);
  }
  return lines;
}

}  // namespace quenkar::layer
