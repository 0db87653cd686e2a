// Reading image files for LoadImageA.
#include <string>

#include "platform/core/regular_file.h"
#include "platform/user32/images/image_load.h"

namespace quenkar::layer {
namespace {

// Larger than the biggest bitmap the reader accepts (2^26 pixels at 32 bpp) plus headers.
constexpr std::size_t kMaxImageFile = std::size_t{1} << 29;

}  // namespace

std::optional<std::vector<std::byte>> ReadImageFile(LPCSTR name) {
  if (!name || IS_INTRESOURCE(name) || *name == '\0') return std::nullopt;
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  return ReadRegularFile(path, kMaxImageFile);
}

}  // namespace quenkar::layer
