// Icon (.ico) and cursor (.cur) files: a directory of images, each a PNG stream or a DIB with
// its AND mask. Entries that fail a check are skipped; a file with none left gives nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"
#include "platform/formats/icon_selection.h"

namespace quenkar::layer {

enum class IconFileType : std::uint16_t { Icon = 1, Cursor = 2 };

struct IconDirectoryEntry {
  IconCandidate size;
  int hotSpotX = 0;  // cursors only
  int hotSpotY = 0;
  ByteSpan data;
  ByteSpan record;  // the 16-byte directory entry as the file holds it
};

struct SkippedIconEntry {
  std::uint16_t index = 0;
  const char* reason = "";
};

struct IconDirectory {
  IconFileType type = IconFileType::Icon;
  std::vector<IconDirectoryEntry> entries;  // only those whose data lies inside the file
  std::vector<SkippedIconEntry> skipped;    // the others, and why
};

std::optional<IconDirectory> ReadIconDirectory(ByteSpan file);

// The image chosen for the wanted size (0 meaning the first image's, see ChooseIconImage).
// Cursors carry the directory's hot spot clamped to the image, icons the centre.
std::optional<DecodedIcon> ReadIconFile(ByteSpan file, int width = 0, int height = 0);

}  // namespace quenkar::layer
