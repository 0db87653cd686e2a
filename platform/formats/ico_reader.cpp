/*
 * Reads the directory of an icon or cursor file and decodes the image that best suits a wanted
 * size. ReadIconDirectory checks the file header and turns each record into either an entry or a
 * reason for skipping it. ReadIconFile offers the remaining entries to ChooseIconImage, which
 * calls back to decode them one at a time until one succeeds. Entries refer to their bytes through
 * spans, so the file data has to stay alive while they are used.
 */
#include "platform/formats/ico_reader.h"

#include <algorithm>

#include "platform/formats/format_limits.h"
#include "platform/formats/icon_image.h"
#include "platform/formats/png_image.h"
#include "platform/formats/refusal.h"

namespace quenkar::layer {
namespace {

constexpr std::uint64_t kDirectoryHeader = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::uint64_t kSmallestPng = 8;
constexpr std::uint64_t kSmallestDib = 12;

int SideOf(std::uint8_t value) {
  return value == 0 ? 256 : value;
}

// The depth is taken from the image's own header, not from the record. The words at offsets 4 and
// 6 are stored as a hot spot for both file types, but ReadIconFile uses them for cursors alone.
std::optional<IconDirectoryEntry> ReadEntry(const ByteReader& in, std::uint64_t at,
                                            std::uint64_t directoryEnd) {
  auto width = in.U8(at), height = in.U8(at + 1);
  auto hotX = in.U16(at + 4), hotY = in.U16(at + 6);
  auto bytes = in.U32(at + 8), offset = in.U32(at + 12);
  if (!width || !height || !hotX || !hotY || !bytes || !offset)
    return Refuse("the directory is truncated");
  if (*offset < directoryEnd) return Refuse("an image lies inside the directory");
  auto data = in.Bytes(*offset, *bytes);
  if (!data) return Refuse("an image lies beyond the end of the file");
  const bool png = HasPngSignature(*data);
  // This minimum guarantees that a DIB has its 4-byte size field and the rest of the smallest
  // header; the declared header size is compared with the data next.
  if (data->size() < (png ? kSmallestPng : kSmallestDib)) return Refuse("an image is truncated");
  if (!png) {
    auto headerSize = ByteReader(*data).U32(0);
    if (!headerSize || *headerSize > data->size()) return Refuse("an image's header is truncated");
  }
  IconDirectoryEntry entry;
  entry.size = {SideOf(*width), SideOf(*height), IconImageDepth(*data)};
  entry.hotSpotX = *hotX;
  entry.hotSpotY = *hotY;
  entry.data = *data;
  // Dereferenced without a test because the caller has already checked that the whole directory is
  // present.
  entry.record = *in.Bytes(at, kEntrySize);
  return entry;
}

}  // namespace

std::optional<IconDirectory> ReadIconDirectory(ByteSpan file) {
  const ByteReader in(file);
  auto reserved = in.U16(0), type = in.U16(2), count = in.U16(4);
  if (!reserved || !type || !count) return Refuse("the file is truncated");
  if (*reserved != 0) return Refuse("the directory's reserved field is not 0");
  if (*type != 1 && *type != 2) return Refuse("neither an icon nor a cursor file");
  if (*count < 1 || *count > kMaxIconEntries) return Refuse("the image count is outside 1 .. 256");
  // Two images end the directory at 6 + 2 * 16 = 38, the lowest offset at which image data may
  // start.
  const std::uint64_t directoryEnd = kDirectoryHeader + kEntrySize * *count;
  if (!in.Has(0, directoryEnd)) return Refuse("the directory is truncated");
  IconDirectory directory;
  directory.type = static_cast<IconFileType>(*type);
  for (std::uint64_t i = 0; i < *count; ++i) {
    if (auto entry = ReadEntry(in, kDirectoryHeader + kEntrySize * i, directoryEnd)) {
      directory.entries.push_back(*entry);
    } else {
      // The index is the position in the file, which can differ from positions in `entries`. The
      // reason is fetched at once, before the next entry can record another.
      directory.skipped.push_back({static_cast<std::uint16_t>(i), LastRefusal()});
    }
  }
  // The count is at least 1, so with no entries left `skipped` has a first element.
  if (directory.entries.empty()) return Refuse(directory.skipped.front().reason);
  return directory;
}

std::optional<DecodedIcon> ReadIconFile(ByteSpan file, int width, int height) {
  auto directory = ReadIconDirectory(file);
  if (!directory) return std::nullopt;
  std::vector<IconCandidate> candidates;
  // Candidates are in the same order as the entries, so the index passed to the callback fits
  // both.
  for (const IconDirectoryEntry& entry : directory->entries) candidates.push_back(entry.size);
  return ChooseIconImage(candidates, width, height, [&](std::size_t i) {
    const IconDirectoryEntry& entry = directory->entries[i];
    auto icon = DecodeIconImage(entry.data);
    if (icon && directory->type == IconFileType::Cursor) {
      // A hot spot of 40 in an image 32 wide becomes 31. The decoded size is used because the
      // directory may state a different one.
      icon->hotSpotX = std::clamp(entry.hotSpotX, 0, icon->image.width - 1);
      icon->hotSpotY = std::clamp(entry.hotSpotY, 0, icon->image.height - 1);
    }
    return icon;
  });
}

}  // namespace quenkar::layer
