#include "tools/resource_generator/menu_template.h"

#include "tools/resource_generator/binary_output.h"
#include "tools/resource_generator/utf16_text.h"

namespace quenkar::tools {

namespace {

constexpr std::uint16_t kMfPopup = 0x0010, kMfEnd = 0x0080, kMfSeparator = 0x0800;
constexpr std::uint16_t kExPopup = 0x01, kExEnd = 0x80;

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
  for (char16_t c : Utf16OfUtf8(text)) PutU16(out, c);
  PutU16(out, 0);
}

void PutMenuItems(std::vector<std::uint8_t>& out, const std::vector<MenuNode>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuNode& item = items[i];
    // A separator is what the resource compiler writes for one: no options, identifier 0 and
    // no text.
    std::uint16_t option = item.type & kMfSeparator ? 0 : static_cast<std::uint16_t>(item.type);
    if (item.popup) option |= kMfPopup;
    if (i + 1 == items.size()) option |= kMfEnd;
    PutU16(out, option);
    if (!item.popup) PutU16(out, item.id);
    PutText(out, item.text);
    if (item.popup) PutMenuItems(out, item.items);
  }
}

void PutMenuExItems(std::vector<std::uint8_t>& out, const std::vector<MenuNode>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuNode& item = items[i];
    PadToDword(out);
    PutU32(out, item.type);
    PutU32(out, item.state);
    PutU32(out, item.id);
    PutU16(out, (item.popup ? kExPopup : 0) | (i + 1 == items.size() ? kExEnd : 0));
    PutText(out, item.text);
    if (!item.popup) continue;
    PadToDword(out);
    PutU32(out, item.helpId);
    PutMenuExItems(out, item.items);
  }
}

}  // namespace

std::vector<std::uint8_t> MenuTemplate(const std::vector<MenuNode>& menu) {
  std::vector<std::uint8_t> out;
  PutU16(out, 0);  // version
  PutU16(out, 0);  // bytes between the header and the first entry
  PutMenuItems(out, menu);
  return out;
}

std::vector<std::uint8_t> MenuExTemplate(const std::vector<MenuNode>& menu) {
  std::vector<std::uint8_t> out;
  PutU16(out, 1);  // version
  PutU16(out, 4);  // from this field to the first entry: itself and the help identifier
  PutU32(out, 0);  // the menu's help identifier
  PutMenuExItems(out, menu);
  return out;
}

}  // namespace quenkar::tools
