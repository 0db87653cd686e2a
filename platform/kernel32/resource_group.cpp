/*
 * Turns the directory of an icon or cursor group into GroupImage records. Each directory entry
 * gives an image number, which is looked up in the resource table; the record then points at that
 * entry's bytes without owning them.
 */
#include "platform/kernel32/resource_group.h"

#include "platform/kernel32/resource_table.h"

namespace quenkar::layer {

namespace {

constexpr DWORD kHeaderSize = 6, kEntrySize = 14;
constexpr WORD kRtCursor = 1, kRtIcon = 3;

WORD U16(const BYTE* p) {
  // Reads little-endian byte by byte, so p needs no alignment.
  return static_cast<WORD>(p[0] | p[1] << 8);
}

}  // namespace

std::vector<GroupImage> ReadResourceGroup(const BYTE* data, DWORD size, bool cursors) {
  std::vector<GroupImage> images;
  if (!data || size < kHeaderSize || U16(data) != 0 || U16(data + 2) != (cursors ? 2 : 1)) {
    return images;
  }
  const DWORD count = U16(data + 4);
  // count is at most 65535, so the sum stays below 2^20 and cannot overflow a DWORD.
  if (count == 0 || kHeaderSize + kEntrySize * count > size) return images;
  for (DWORD i = 0; i < count; ++i) {
    const BYTE* entry = data + kHeaderSize + kEntrySize * i;
    GroupImage image;
    image.id = U16(entry + 12);
    if (cursors) {
      image.width = U16(entry);
      image.height = U16(entry + 2) / 2;
    } else {
      // One byte cannot hold 256, so the directory stores it as 0.
      image.width = entry[0] ? entry[0] : 256;
      image.height = entry[1] ? entry[1] : 256;
      image.colourCount = entry[2];
    }
    image.planes = U16(entry + 4);
    image.bitCount = U16(entry + 6);
    DWORD error = 0;
    const ResourceEntry* found =
        image.id ? FindResourceEntry({cursors ? kRtCursor : kRtIcon, {}}, {image.id, {}}, error)
                 : nullptr;
    if (!found) continue;
    image.image = found->data;
    image.imageSize = found->size;
    if (cursors) {
      // The hot spot takes the first four bytes, which must exist before they are read and
      // skipped.
      if (found->size < 4) continue;
      image.hotSpot = {U16(found->data), U16(found->data + 2)};
      image.image += 4;
      image.imageSize -= 4;
    }
    images.push_back(image);
  }
  return images;
}

}  // namespace quenkar::layer
