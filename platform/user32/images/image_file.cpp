// Reading image files for LoadImageA.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/user32/images/image_load.h"

namespace quenkar::layer {
namespace {

// Larger than the biggest bitmap the reader accepts (2^26 pixels at 32 bpp) plus headers.
constexpr std::uintmax_t kMaxImageFile = std::uintmax_t{1} << 29;

}  // namespace

std::optional<std::vector<std::byte>> ReadImageFile(LPCSTR name) {
  if (!name || IS_INTRESOURCE(name) || *name == '\0') return std::nullopt;
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxImageFile) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
  return bytes;
}

}  // namespace quenkar::layer
