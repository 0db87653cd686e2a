/*
 * Reads the resource forms of icons and cursors: a group directory whose entries name images by
 * id, and a single cursor image with its hot spot in front. ReadIconGroup is all or nothing,
 * unlike the file reader, which skips bad entries. DecodeCursorResource strips the prefix and
 * leaves the image itself to DecodeIconImage.
 */
#include "platform/formats/icon_group.h"

#include <algorithm>

#include "platform/formats/format_limits.h"
#include "platform/formats/icon_image.h"

namespace quenkar::layer {
namespace {

constexpr std::uint64_t kGroupHeader = 6;
constexpr std::uint64_t kGroupEntry = 14;
constexpr std::uint64_t kHotSpotPrefix = 4;

// Both kinds use 14-byte entries with the depth at offset 6 and the id at 12. Icons store the
// sides as single bytes, with 0 for 256, while cursors use 16-bit words.
std::optional<IconGroupEntry> ReadGroupEntry(const ByteReader& in, std::uint64_t at,
                                             IconFileType type) {
  IconGroupEntry entry;
  auto bits = in.U16(at + 6), id = in.U16(at + 12);
  if (!bits || !id) return std::nullopt;
  if (type == IconFileType::Icon) {
    auto width = in.U8(at), height = in.U8(at + 1);
    if (!width || !height) return std::nullopt;
    entry.size.width = *width == 0 ? 256 : *width;
    entry.size.height = *height == 0 ? 256 : *height;
  } else {
    auto width = in.U16(at), height = in.U16(at + 2);
    if (!width || !height) return std::nullopt;
    entry.size.width = *width;
    // The stored cursor height covers the colour and mask rows, so 64 means an image 32 high.
    entry.size.height = *height / 2;
  }
  entry.size.depth = *bits;
  entry.id = *id;
  return entry;
}

}  // namespace

std::optional<std::vector<IconGroupEntry>> ReadIconGroup(ByteSpan group, IconFileType type) {
  const ByteReader in(group);
  auto reserved = in.U16(0), kind = in.U16(2), count = in.U16(4);
  if (!reserved || !kind || !count || *reserved != 0) return std::nullopt;
  if (*kind != static_cast<std::uint16_t>(type)) return std::nullopt;
  if (*count < 1 || *count > kMaxIconEntries) return std::nullopt;
  // Covers the fields of all entries up front, so two cursors or icons need 6 + 2 * 14 = 34 bytes.
  if (!in.Has(0, kGroupHeader + kGroupEntry * *count)) return std::nullopt;
  std::vector<IconGroupEntry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    auto entry = ReadGroupEntry(in, kGroupHeader + kGroupEntry * i, type);
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
  }
  return entries;
}

std::optional<DecodedIcon> DecodeCursorResource(ByteSpan data) {
  const ByteReader in(data);
  auto hotX = in.U16(0), hotY = in.U16(2);
  if (!hotX || !hotY) return std::nullopt;
  auto icon = DecodeIconImage(in.From(kHotSpotPrefix));
  if (!icon) return std::nullopt;
  // Replaces the centre set by DecodeIconImage. The conversion to int gives std::clamp three
  // arguments of one type.
  icon->hotSpotX = std::clamp(int{*hotX}, 0, icon->image.width - 1);
  icon->hotSpotY = std::clamp(int{*hotY}, 0, icon->image.height - 1);
  return icon;
}

}  // namespace quenkar::layer
