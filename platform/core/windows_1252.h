// Windows-1252, the ANSI code page of the layer's strings, against Unicode and the encodings X11
// properties use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenkar::layer {

// The Unicode code point of a Windows-1252 byte (the five unassigned bytes map to themselves).
char32_t Windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or 0 when the code page has none.
unsigned char UnicodeToWindows1252(char32_t codePoint);

std::string Windows1252ToUtf8(std::string_view text);
// UTF-16 (resource strings and menu templates) in Windows-1252; characters it lacks, and each
// surrogate pair, become '?'.
std::string Utf16ToWindows1252(std::u16string_view text);
// ISO-8859-1 (the STRING type of WM_NAME); characters it lacks become '?'.
std::string Windows1252ToLatin1(std::string_view text);

}  // namespace quenkar::layer
