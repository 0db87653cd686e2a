#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/file_descriptor.h"

namespace quenkar::layer {
namespace {

// Reads until `bytes` is full or the file ends; false on an error.
bool ReadAll(int fd, std::vector<std::byte>& bytes, std::size_t& filled) {
  filled = 0;
  while (filled < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::byte>> ReadRegularFile(const std::filesystem::path& path,
                                                      std::size_t maxBytes) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return std::nullopt;
  struct stat s {};
  if (fstat(file.get(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
  const auto size = static_cast<std::uintmax_t>(s.st_size);
  if (size > maxBytes) return std::nullopt;
  // One byte more than the size seen tells a file that grew meanwhile.
  std::vector<std::byte> bytes(static_cast<std::size_t>(size) + 1);
  std::size_t filled = 0;
  if (!ReadAll(file.get(), bytes, filled) || filled != size) return std::nullopt;
  bytes.resize(filled);
  return bytes;
}

}  // namespace quenkar::layer
