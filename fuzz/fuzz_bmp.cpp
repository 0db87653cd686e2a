// Bitmap files and packed DIBs, with the palette editing LR_LOADTRANSPARENT does.
#include <cstddef>
#include <cstdint>

#include "platform/formats/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quenkar::layer::ByteSpan bytes(reinterpret_cast<const std::byte*>(data), size);
  auto replaceFirst = [](std::vector<std::uint32_t>& palette, std::optional<std::uint8_t> first) {
    if (first && *first < palette.size()) palette[*first] = 0xFFFFFF;
  };
  if (auto image = quenkar::layer::ReadBmpFile(bytes, replaceFirst)) {
    // Touch every pixel so a wrongly sized result shows up as an overflow.
    std::uint32_t sum = 0;
    for (std::uint32_t pixel : image->pixels) sum += pixel;
    if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
      __builtin_trap();
    (void)sum;
  }
  quenkar::layer::ReadPackedDib(bytes);
  return 0;
}
