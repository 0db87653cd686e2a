// Cursor files, and the same bytes read as cursor resources (hot-spot prefix, group directory).
#include <cstddef>
#include <cstdint>

#include "platform/formats/ico_reader.h"
#include "platform/formats/icon_group.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quenkar::layer::ByteSpan bytes(reinterpret_cast<const std::byte*>(data), size);
  if (auto cursor = quenkar::layer::ReadIconFile(bytes, 0, 0)) {
    if (cursor->hotSpotX >= cursor->image.width || cursor->hotSpotY >= cursor->image.height)
      __builtin_trap();
  }
  quenkar::layer::DecodeCursorResource(bytes);
  quenkar::layer::ReadIconGroup(bytes, quenkar::layer::IconFileType::Cursor);
  return 0;
}
