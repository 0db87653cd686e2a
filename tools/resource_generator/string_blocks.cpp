/*
 * Groups strings into blocks of sixteen by identifier, then serialises each block that holds at
 * least one string. Texts are gathered first because entries may come in any order.
 */
#include "tools/resource_generator/string_blocks.h"

#include <array>
#include <string>

#include "tools/resource_generator/binary_output.h"
#include "tools/resource_generator/little_endian.h"
#include "tools/resource_generator/utf16_text.h"

namespace quenkar::tools {

std::map<std::uint16_t, std::vector<std::uint8_t>> StringBlocks(
    const std::vector<StringEntry>& strings) {
  std::map<std::uint16_t, std::array<std::u16string, 16>> texts;
  for (const StringEntry& entry : strings) {
    std::u16string text = Utf16OfUtf8(entry.text);
    if (text.size() > 0xFFFF)
      throw FormatError("string " + std::to_string(entry.id) + " is too long");
    // Identifier 37 goes to block 3, slot 5. A repeated identifier would replace the earlier text.
    texts[static_cast<std::uint16_t>(entry.id / 16 + 1)][entry.id % 16] = std::move(text);
  }
  std::map<std::uint16_t, std::vector<std::uint8_t>> blocks;
  for (const auto& [number, block] : texts) {
    std::vector<std::uint8_t>& out = blocks[number];
    // All sixteen slots are written, since a string's place is found only by counting.
    for (const std::u16string& text : block) {
      PutU16(out, static_cast<std::uint32_t>(text.size()));
      for (char16_t c : text) PutU16(out, c);
    }
  }
  return blocks;
}

}  // namespace quenkar::tools
