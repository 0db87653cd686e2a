// Bitmap files and packed DIBs, with the palette editing LR_LOADTRANSPARENT does.
#include <cstddef>
#include <cstdint>

#include "platform/formats/bmp_reader.h"
#include "platform/formats/dib_header.h"

namespace {

using quenkar::layer::ByteSpan;

// The readers accept images of up to 2^26 pixels, and a few bytes of RLE may declare one; each
// such input costs a full-size decode. Below this budget the fuzzer's time goes to the parser.
constexpr std::uint64_t kPixelBudget = std::uint64_t{1} << 16;
constexpr std::size_t kFileHeaderSize = 14;

bool WithinBudget(ByteSpan dib) {
  const auto header = quenkar::layer::ParseDibHeader(quenkar::layer::ByteReader(dib),
                                                     quenkar::layer::DibUse::Bitmap);
  return !header || std::uint64_t{header->width} * header->height <= kPixelBudget;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteSpan bytes(reinterpret_cast<const std::byte*>(data), size);
  auto replaceFirst = [](std::vector<std::uint32_t>& palette, std::optional<std::uint8_t> first) {
    if (first && *first < palette.size()) palette[*first] = 0xFFFFFF;
  };
  const bool fileWithinBudget =
      size < kFileHeaderSize || WithinBudget(bytes.subspan(kFileHeaderSize));
  if (fileWithinBudget) {
    if (auto image = quenkar::layer::ReadBmpFile(bytes, replaceFirst)) {
      // Touch every pixel so a wrongly sized result shows up as an overflow.
      std::uint32_t sum = 0;
      for (std::uint32_t pixel : image->pixels) sum += pixel;
      if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
        __builtin_trap();
      (void)sum;
    }
  }
  if (WithinBudget(bytes)) quenkar::layer::ReadPackedDib(bytes);
  return 0;
}
