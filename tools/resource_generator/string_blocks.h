// String tables as Windows stores them: RT_STRING resource n holds strings 16 (n - 1) to
// 16 n - 1, each a WORD length and that many UTF-16 units, an absent string a length of 0.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/resource_generator/resource_script.h"

namespace quenkar::tools {

// The blocks by resource number; throws FormatError for text that is not UTF-8 or longer than
// a length word can say.
std::map<std::uint16_t, std::vector<std::uint8_t>> StringBlocks(
    const std::vector<StringEntry>& strings);

}  // namespace quenkar::tools
