// One resource of the module: type and name (each an integer identifier or an upper-case
// string) and its bytes, in the layout Windows gives resources of that type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct ResourceKey {
  WORD id = 0;       // nonzero for integer identifiers
  std::string name;  // upper case; used when id is 0

  friend bool operator==(const ResourceKey&, const ResourceKey&) = default;
};

// MAKEINTRESOURCE values and "#123" strings become identifiers; other strings are upper-cased.
// Null (MAKEINTRESOURCE(0)) and the empty string name nothing.
std::optional<ResourceKey> ParseResourceKey(LPCSTR text);

struct ResourceEntry {
  ResourceKey type;
  ResourceKey name;
  const BYTE* data = nullptr;
  DWORD size = 0;
  std::vector<BYTE> owned;  // the bytes of entries registered at run time
};

}  // namespace quenkar::layer
