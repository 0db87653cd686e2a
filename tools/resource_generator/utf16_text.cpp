/*
 * Converts UTF-8 to UTF-16 by decoding one code point at a time and re-encoding it, throwing at
 * the first malformed sequence.
 */
#include "tools/resource_generator/utf16_text.h"

#include "tools/resource_generator/little_endian.h"

namespace quenkar::tools {

namespace {

// The code point starting at `at`, moving past it; overlong forms, surrogates and values past
// U+10FFFF are refused.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A stray continuation byte, 0x80 to 0xBF, has `extra` 0 and is refused here.
  if (extra == 0 || lead > 0xF4) throw FormatError("the text is not UTF-8");
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes.
  char32_t value = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
      throw FormatError("the text is not UTF-8");
    value = value << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  // The smallest value each length may encode; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
    throw FormatError("the text is not UTF-8");
  return value;
}

}  // namespace

std::u16string Utf16OfUtf8(const std::string& text) {
  std::u16string out;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 less 0x10000 is 0xF600, giving the pair D83D DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace quenkar::tools
