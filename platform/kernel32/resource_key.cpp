/*
 * Turns a resource type or name argument into a ResourceKey, so that "#123" and the integer 123
 * compare equal and strings match in any case.
 */
#include <cctype>

#include "platform/kernel32/resource_entry.h"

namespace quenkar::layer {

namespace {

// "#" followed by decimal digits whose value lies in 1 .. 65535.
std::optional<WORD> NumberName(const char* text) {
  if (text[0] != '#' || text[1] == '\0') return std::nullopt;
  unsigned long value = 0;
  for (const char* p = text + 1; *p; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long>(*p - '0');
    // Checked after each digit, so a long string of digits cannot overflow value.
    if (value > 0xFFFF) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<WORD>(value);
}

}  // namespace

std::optional<ResourceKey> ParseResourceKey(LPCSTR text) {
  // This test must precede any read of text, as an identifier is not an address.
  if (IS_INTRESOURCE(text)) {
    const auto id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(text));
    if (id == 0) return std::nullopt;
    return ResourceKey{id, {}};
  }
  if (text[0] == '\0') return std::nullopt;
  // "#0", "#12a" and "#65536" are not numbers here and become string names.
  if (auto id = NumberName(text)) return ResourceKey{*id, {}};
  ResourceKey key;
  for (const char* p = text; *p; ++p) {
    key.name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
  }
  return key;
}

}  // namespace quenkar::layer
