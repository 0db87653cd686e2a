/*
 * Converts text between Windows-1252, Unicode, UTF-8 and ISO-8859-1, one character at a time. Both
 * directions share one table for the bytes 0x80..0x9F; other bytes equal their code points.
 */
#include "platform/core/windows_1252.h"

namespace quenkar::layer {

namespace {

// 0x80..0x9F, where Windows-1252 differs from ISO-8859-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    // Three bytes suffice, as the callers' code points come from the table or a single byte:
    // 0x20AC becomes E2 82 AC.
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

unsigned char UnicodeToWindows1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint < 0x100)) {
    return static_cast<unsigned char>(codePoint);
  }
  // Searches the table backwards: 0x20AC is at index 0 and gives 0x80. Unassigned 0x81 finds
  // itself at index 1.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf16ToWindows1252(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) {
    if (unit >= 0xDC00 && unit < 0xE000) continue;  // a pair's second half: the first gave '?'
    const bool surrogate = unit >= 0xD800 && unit < 0xDC00;
    // A surrogate is half of a character beyond 0xFFFF, which the code page lacks.
    const unsigned char byte = surrogate ? 0 : UnicodeToWindows1252(unit);
    out += byte ? static_cast<char>(byte) : '?';
  }
  return out;
}

std::string Windows1252ToLatin1(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Byte 0x80 maps to 0x20AC and is replaced; 0xE9 maps to itself and stays.
    if (Windows1252ToUnicode(static_cast<unsigned char>(c)) > 0xFF) c = '?';
  }
  return out;
}

}  // namespace quenkar::layer
