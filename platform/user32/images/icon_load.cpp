// LoadImageA for IMAGE_ICON and IMAGE_CURSOR, from files and from resource groups.
#include "platform/formats/ico_reader.h"
#include "platform/formats/icon_group.h"
#include "platform/formats/icon_image.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/images/image_load.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {
namespace {

// 0 means the system size with LR_DEFAULTSIZE, else the first image's (the reader's 0).
int WantedSide(int requested, UINT flags, int metric) {
  if (requested != 0) return requested;
  return (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(metric) : 0;
}

// Colour-table flags on the colour part of an indexed icon. Its first pixel in the data is
// the bottom-left one: icon bitmaps are stored bottom-up.
void Recolor(DecodedIcon& icon, UINT flags) {
  DecodedImage& image = icon.image;
  if (icon.monochrome || image.indices.empty() || image.width <= 0 || image.height <= 0) return;
  // The decoded rows run top-down, so the bottom-left pixel starts the last row: index 31 * 32 =
  // 992 in a 32 x 32 image.
  const std::uint8_t first =
      image.indices[std::size_t(image.height - 1) * std::size_t(image.width)];
  LoadPaletteEditor(flags)(image.palette, first);
  // Drawing uses `pixels`, not the palette, so an edited palette has no effect until the pixels
  // are looked up again. An index past the palette's end becomes black.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint8_t index = image.indices[i];
    image.pixels[i] = index < image.palette.size() ? image.palette[index] : 0;
  }
}

// The order matters: Recolor needs the palette and indices, which an IconObject does not keep,
// while MakeMonochrome works on the finished object. A failed decode passes through as a null
// handle.
HICON Finish(std::optional<DecodedIcon> decoded, bool isIcon, UINT flags) {
  if (!decoded) return nullptr;
  if (flags & (LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS)) Recolor(*decoded, flags);
  auto icon = IconFromDecoded(*decoded, isIcon);
  if (flags & LR_MONOCHROME) MakeMonochrome(*icon);
  return AddIcon(std::move(icon));
}

// A zero-length resource yields an empty span rather than a failure; nullopt means that it was not
// found or could not be locked. The span points at the module's resource data without copying it,
// so the module must stay loaded while it is used.
std::optional<ByteSpan> ResourceBytes(HINSTANCE module, HRSRC resource) {
  if (!resource) return std::nullopt;
  const void* data = LockResource(LoadResource(module, resource));
  const DWORD size = SizeofResource(module, resource);
  if (!data && size != 0) return std::nullopt;
  return ByteSpan(static_cast<const std::byte*>(data), size);
}

}  // namespace

HICON LoadIconFile(ByteSpan file, bool isIcon, int cx, int cy, UINT flags) {
  const int width = WantedSide(cx, flags, isIcon ? SM_CXICON : SM_CXCURSOR);
  const int height = WantedSide(cy, flags, isIcon ? SM_CYICON : SM_CYCURSOR);
  return Finish(ReadIconFile(file, width, height), isIcon, flags);
}

// Works in two stages: the group resource lists sizes and ids, and each id names a separate image
// resource. `candidates` and `images` are filled in step, so one index refers to the same image in
// both, even after a missing one is skipped.
HICON LoadIconResource(HINSTANCE module, LPCSTR name, bool isIcon, int cx, int cy, UINT flags) {
  auto groupBytes =
      ResourceBytes(module, FindResourceA(module, name, isIcon ? RT_GROUP_ICON : RT_GROUP_CURSOR));
  if (!groupBytes) return nullptr;
  auto group = ReadIconGroup(*groupBytes, isIcon ? IconFileType::Icon : IconFileType::Cursor);
  if (!group) return nullptr;
  std::vector<IconCandidate> candidates;
  std::vector<ByteSpan> images;
  for (const IconGroupEntry& entry : *group) {
    auto bytes = ResourceBytes(
        module, FindResourceA(module, MAKEINTRESOURCE(entry.id), isIcon ? RT_ICON : RT_CURSOR));
    if (!bytes) continue;  // a group naming a missing image keeps its other images
    IconCandidate candidate = entry.size;
    // A cursor resource starts with its hot spot, two 16-bit values, so the image header begins at
    // byte 4. The minimum keeps the offset within a shorter resource: 3 bytes leave an empty span.
    const int depth =
        IconImageDepth(isIcon ? *bytes : bytes->subspan(std::min<std::size_t>(4, bytes->size())));
    // The depth read from the image itself overrides the group's entry, which stays in use when
    // the image gives none.
    if (depth != 0) candidate.depth = depth;
    candidates.push_back(candidate);
    images.push_back(*bytes);
  }
  const int width = WantedSide(cx, flags, isIcon ? SM_CXICON : SM_CXCURSOR);
  const int height = WantedSide(cy, flags, isIcon ? SM_CYICON : SM_CYCURSOR);
  auto decoded = ChooseIconImage(candidates, width, height, [&](std::size_t i) {
    return isIcon ? DecodeIconImage(images[i]) : DecodeCursorResource(images[i]);
  });
  return Finish(std::move(decoded), isIcon, flags);
}

}  // namespace quenkar::layer
