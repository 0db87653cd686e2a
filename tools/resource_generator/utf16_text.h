// Resource strings are UTF-16 in a module; the list is written in UTF-8.
#pragma once

#include <string>

namespace quenkar::tools {

// Throws FormatError for bytes that are not UTF-8.
std::u16string Utf16OfUtf8(const std::string& text);

}  // namespace quenkar::tools
