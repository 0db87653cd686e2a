// Icon files, at their own size and scaled to the system icon size.
#include <cstddef>
#include <cstdint>

#include "platform/formats/ico_reader.h"

namespace {

// An empty result is a valid refusal and passes. A decoded icon must have colour and mask arrays
// of exactly width times height entries, so a 32 x 32 result needs 1024 in each. The hot spot may
// equal the width or height.
void Check(const std::optional<quenkar::layer::DecodedIcon>& icon) {
  if (!icon) return;
  const std::size_t pixels = static_cast<std::size_t>(icon->image.width) * icon->image.height;
  if (icon->image.pixels.size() != pixels || icon->mask.size() != pixels) __builtin_trap();
  if (icon->hotSpotX < 0 || icon->hotSpotX > icon->image.width) __builtin_trap();
  if (icon->hotSpotY < 0 || icon->hotSpotY > icon->image.height) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quenkar::layer::ByteSpan bytes(reinterpret_cast<const std::byte*>(data), size);
  Check(quenkar::layer::ReadIconFile(bytes));
  Check(quenkar::layer::ReadIconFile(bytes, 32, 32));
  return 0;
}
