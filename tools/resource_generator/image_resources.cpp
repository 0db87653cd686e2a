/*
 * Hands whole files to the platform layer's readers and turns their failures into FormatError. A
 * bitmap comes back as a copied byte vector; an icon or cursor file must match the expected type,
 * have no skipped entries and decode image by image before its entries are returned.
 */
#include "tools/resource_generator/image_resources.h"

#include <string>

#include "platform/formats/bmp_reader.h"
#include "platform/formats/icon_image.h"
#include "platform/formats/refusal.h"
#include "tools/resource_generator/little_endian.h"

namespace quenkar::tools {

namespace {

layer::ByteSpan Bytes(std::span<const std::uint8_t> file) {
  return std::as_bytes(file);
}

// Call it directly after the failed layer call, since the reason is fetched from the layer and not
// passed in.
[[noreturn]] void Refused(const std::string& where = "") {
  throw FormatError(where + layer::LastRefusal());
}

// Counts from 1 for the reader of the message: index 0 gives "image 1: ".
std::string ImageNumber(std::size_t index) {
  return "image " + std::to_string(index + 1) + ": ";
}

}  // namespace

std::vector<std::uint8_t> PackedDibOfBitmapFile(std::span<const std::uint8_t> file) {
  const auto packed = layer::PackBmpFile(Bytes(file));
  if (!packed) Refused();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(packed->data());
  return {bytes, bytes + packed->size()};
}

std::vector<layer::IconDirectoryEntry> IconFileImages(std::span<const std::uint8_t> file,
                                                      layer::IconFileType expected) {
  const auto directory = layer::ReadIconDirectory(Bytes(file));
  if (!directory) Refused();
  if (directory->type != expected) {
    throw FormatError(expected == layer::IconFileType::Icon ? "not an icon file"
                                                            : "not a cursor file");
  }
  // The layer skips a damaged entry and shows the others; a build refuses the file.
  if (!directory->skipped.empty()) {
    // Just the first skipped entry is reported, with its own index and reason.
    const layer::SkippedIconEntry& skipped = directory->skipped.front();
    throw FormatError(ImageNumber(skipped.index) + skipped.reason);
  }
  for (std::size_t i = 0; i < directory->entries.size(); ++i) {
    // The decoded image is discarded; success is all that matters here.
    if (!layer::DecodeIconImage(directory->entries[i].data)) Refused(ImageNumber(i));
  }
  return directory->entries;
}

}  // namespace quenkar::tools
