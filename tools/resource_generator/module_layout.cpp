/*
 * Turns parsed script entries into typed, numbered or named byte blocks. Add picks the layout by
 * kind: most kinds append finished resources to resources_, while strings gather in strings_ until
 * Resources turns them into blocks. An icon or cursor file becomes one resource per image followed
 * by a group, and the group's records name the images by numbers drawn from a counter kept for
 * that type. Image resources and group records must therefore be built in the same loop with the
 * same number.
 */
#include "tools/resource_generator/module_layout.h"

#include "tools/resource_generator/binary_output.h"
#include "tools/resource_generator/image_resources.h"
#include "tools/resource_generator/little_endian.h"
#include "tools/resource_generator/menu_template.h"
#include "tools/resource_generator/string_blocks.h"

namespace quenkar::tools {

namespace {

std::span<const std::uint8_t> Unsigned(layer::ByteSpan bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

std::uint32_t FileU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return LittleEndian(bytes).U16(at);
}

// The directory header shared by icon and cursor groups: reserved, type, count.
std::vector<std::uint8_t> GroupHeader(std::uint16_t type, std::size_t count) {
  std::vector<std::uint8_t> out;
  PutU16(out, 0);
  PutU16(out, type);
  PutU16(out, static_cast<std::uint32_t>(count));
  return out;
}

// Copies both the number and the name from the entry; the data is left empty for the caller to
// fill.
LaidOutResource Named(std::uint16_t type, const ScriptEntry& entry) {
  LaidOutResource resource;
  resource.type = type;
  resource.id = static_cast<std::uint16_t>(entry.id);
  resource.name = entry.name;
  return resource;
}

}  // namespace

// The counter is the caller's member, taken by reference, so numbers keep rising across all files
// of one type. Two icon files with three and two images get 1 to 3 and 4 to 5.
std::uint16_t ModuleLayout::NextImageId(std::uint16_t& counter) {
  if (counter == 0) throw FormatError("more than 65535 icon or cursor images");
  return counter++;  // wraps to 0 after 65535, which the check above then refuses
}

void ModuleLayout::Add(const ScriptEntry& entry, std::span<const std::uint8_t> file) {
  switch (entry.kind) {
    case ResourceKind::Bitmap: {
      LaidOutResource bitmap = Named(kRtBitmap, entry);
      bitmap.data = PackedDibOfBitmapFile(file);
      resources_.push_back(std::move(bitmap));
      break;
    }
    case ResourceKind::Icon:
      AddIconGroup(entry, file);
      break;
    case ResourceKind::Cursor:
      AddCursorGroup(entry, file);
      break;
    case ResourceKind::RcData: {
      LaidOutResource data = Named(kRtRcData, entry);
      data.data.assign(file.begin(), file.end());
      resources_.push_back(std::move(data));
      break;
    }
    case ResourceKind::Menu:
    case ResourceKind::MenuEx: {
      LaidOutResource menu = Named(kRtMenu, entry);
      menu.data =
          entry.kind == ResourceKind::Menu ? MenuTemplate(entry.menu) : MenuExTemplate(entry.menu);
      resources_.push_back(std::move(menu));
      break;
    }
    case ResourceKind::StringTable:
      StringBlocks(entry.strings);  // refuses bad text on the table's own line
      // Kept until the end because strings from separate tables can belong to the same block,
      // which can be laid out once all are known.
      strings_.insert(strings_.end(), entry.strings.begin(), entry.strings.end());
      break;
  }
}

std::vector<LaidOutResource> ModuleLayout::Resources() const {
  // Works on a copy, so the call changes nothing and may be repeated or followed by further Add
  // calls.
  std::vector<LaidOutResource> all = resources_;
  // The block's number serves as the resource id, and the name stays empty.
  for (auto& [number, data] : StringBlocks(strings_)) all.push_back({kRtString, number, {}, data});
  return all;
}

// GRPICONDIRENTRY: the file's directory record with the image's resource number in place of
// its file offset. Planes and depth the file left at 0 are taken from the image.
void ModuleLayout::AddIconGroup(const ScriptEntry& entry, std::span<const std::uint8_t> file) {
  const auto images = IconFileImages(file, layer::IconFileType::Icon);
  LaidOutResource group = Named(kRtGroupIcon, entry);
  // Six bytes of header; each pass of the loop then adds a 14-byte record, 4 + 2 + 2 + 4 + 2,
  // against 16 in the file.
  group.data = GroupHeader(1, images.size());
  for (const layer::IconDirectoryEntry& image : images) {
    const std::uint16_t id = NextImageId(nextIconId_);
    const auto record = Unsigned(image.record);
    // Width, height, colour count and the reserved byte are the same in both formats, so they are
    // copied unchanged.
    group.data.insert(group.data.end(), record.begin(), record.begin() + 4);
    const std::uint32_t planes = FileU16(record, 4), bits = FileU16(record, 6);
    PutU16(group.data, planes ? planes : 1);
    PutU16(group.data, bits ? bits : static_cast<std::uint32_t>(image.size.depth));
    PutU32(group.data, static_cast<std::uint32_t>(image.data.size()));
    // This number is the group's sole link to the image, so it must match the id of the RT_ICON
    // entry pushed below.
    PutU16(group.data, id);
    const auto data = Unsigned(image.data);
    resources_.push_back({kRtIcon, id, {}, {data.begin(), data.end()}});
  }
  resources_.push_back(std::move(group));
}

// RT_CURSOR: LOCALHEADER (the hot spot) then the image. RESDIR: width, doubled height, planes,
// depth, size including the LOCALHEADER, resource number.
void ModuleLayout::AddCursorGroup(const ScriptEntry& entry, std::span<const std::uint8_t> file) {
  const auto images = IconFileImages(file, layer::IconFileType::Cursor);
  LaidOutResource group = Named(kRtGroupCursor, entry);
  group.data = GroupHeader(2, images.size());
  for (const layer::IconDirectoryEntry& image : images) {
    const std::uint16_t id = NextImageId(nextCursorId_);
    PutU16(group.data, static_cast<std::uint32_t>(image.size.width));
    // A 32-pixel cursor is recorded as 64.
    PutU16(group.data, static_cast<std::uint32_t>(image.size.height) * 2);
    PutU16(group.data, 1);
    PutU16(group.data, static_cast<std::uint32_t>(image.size.depth));
    // The extra 4 bytes are the two hot spot words written in front of the image below; the size
    // would fall short without them.
    PutU32(group.data, static_cast<std::uint32_t>(image.data.size() + 4));
    PutU16(group.data, id);
    LaidOutResource cursor{kRtCursor, id, {}, {}};
    // The hot spot must go in before the image bytes, as it opens the resource.
    PutU16(cursor.data, static_cast<std::uint32_t>(image.hotSpotX));
    PutU16(cursor.data, static_cast<std::uint32_t>(image.hotSpotY));
    const auto data = Unsigned(image.data);
    cursor.data.insert(cursor.data.end(), data.begin(), data.end());
    resources_.push_back(std::move(cursor));
  }
  resources_.push_back(std::move(group));
}

}  // namespace quenkar::tools
