/*
 * Reads desktop settings from properties of the root window and turns them into a usable work area
 * and DPI. Both readers fetch raw bytes through ReadRootProperty, waiting for the server each
 * time, and check what they get, because any client can write these properties. Missing or
 * implausible values end in a default, the whole screen or 96 DPI, so callers get no error to
 * handle.
 */
#include "platform/display/x11/x11_screen_info.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace quenkar::layer::x11 {

namespace {

constexpr int kDefaultDpi = 96;

// The whole value of a root property (up to a size no desktop property needs to exceed).
std::vector<std::uint8_t> ReadRootProperty(const Connection& c, xcb_atom_t property,
                                           xcb_atom_t type, std::uint8_t& format) {
  std::vector<std::uint8_t> bytes;
  if (property == XCB_NONE) return bytes;
  // The length counts 4-byte units, so up to 262144 bytes arrive and anything longer is cut.
  // `format` is left untouched when there is no reply.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c.get(), xcb_get_property(c.get(), 0, c.root(), property, type, 0, 1 << 16), nullptr);
  if (!reply) return bytes;
  format = reply->format;
  const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
  bytes.assign(data, data + xcb_get_property_value_length(reply));
  std::free(reply);
  return bytes;
}

std::vector<std::uint32_t> ReadCardinals(const Connection& c, xcb_atom_t property) {
  std::uint8_t format = 0;
  const std::vector<std::uint8_t> bytes = ReadRootProperty(c, property, XCB_ATOM_CARDINAL, format);
  std::vector<std::uint32_t> values;
  if (format != 32) return values;
  values.resize(bytes.size() / 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
  }
  return values;
}

}  // namespace

RECT ReadWorkArea(const Connection& c) {
  const RECT screen{0, 0, c.screen().width_in_pixels, c.screen().height_in_pixels};
  const std::vector<std::uint32_t> areas = ReadCardinals(c, c.atoms()._NET_WORKAREA);
  const std::vector<std::uint32_t> desktop = ReadCardinals(c, c.atoms()._NET_CURRENT_DESKTOP);
  std::size_t index = desktop.empty() ? 0 : desktop[0];
  if (areas.size() < 4) return screen;
  // Each desktop has four values. Desktop 2 uses values 8 to 11 and needs 12 in all; if the window
  // manager published just one area, the first is used.
  if ((index + 1) * 4 > areas.size()) index = 0;
  const auto* a = &areas[index * 4];
  // Position and size become edges: 0, 27, 1920, 1053 gives 0, 27, 1920, 1080.
  const RECT area{LONG(a[0]), LONG(a[1]), LONG(a[0] + a[2]), LONG(a[1] + a[3])};
  // A published area outside the screen or empty is not believed.
  if (area.left < 0 || area.top < 0 || area.right > screen.right || area.bottom > screen.bottom ||
      area.left >= area.right || area.top >= area.bottom) {
    return screen;
  }
  return area;
}

int ReadDpi(const Connection& c) {
  std::uint8_t format = 0;
  const std::vector<std::uint8_t> bytes =
      ReadRootProperty(c, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, format);
  const int dpi =
      ParseXftDpi(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return dpi > 0 ? dpi : kDefaultDpi;
}

// The first line that starts with the exact key decides; an unusable value there gives 0 without
// looking further.
int ParseXftDpi(std::string_view resources) {
  constexpr std::string_view kKey = "Xft.dpi:";
  std::size_t start = 0;
  while (start < resources.size()) {
    std::size_t end = resources.find('\n', start);
    if (end == std::string_view::npos) end = resources.size();
    std::string_view line = resources.substr(start, end - start);
    start = end + 1;
    if (line.substr(0, kKey.size()) != kKey) continue;
    const std::string value(line.substr(kKey.size()));
    char* rest = nullptr;
    // strtod skips blanks before the number, so "Xft.dpi:" followed by a tab and 144 gives 144.
    const double dpi = std::strtod(value.c_str(), &rest);
    // The negated range test also refuses NaN, which fails every comparison.
    if (rest == value.c_str() || !(dpi >= 24 && dpi <= 960)) return 0;
    return int(std::lround(dpi));
  }
  return 0;
}

}  // namespace quenkar::layer::x11
