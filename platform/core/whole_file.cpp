/*
 * Writes a byte string to a file through a raw descriptor, looping because one write may take only
 * part of it.
 */
#include "platform/core/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/file_descriptor.h"

namespace quenkar::layer {

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (file.get() < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = write(file.get(), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  // An error may surface only at closing, so its result decides success.
  return file.Close();
}

}  // namespace quenkar::layer
