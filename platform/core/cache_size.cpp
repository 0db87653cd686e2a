#include "platform/core/cache_size.h"

#include <fcntl.h>
#include <unistd.h>

#include <limits>
#include <string>

#include "platform/core/file_descriptor.h"

namespace quenkar::layer {
namespace {

// The short text of a kernel attribute file; empty when it cannot be read.
std::string ReadAttribute(const std::string& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return {};
  char text[64];
  const ssize_t n = read(file.get(), text, sizeof text);
  return n > 0 ? std::string(text, std::size_t(n)) : std::string();
}

// The size of the cache of the highest level among the first processor's caches.
std::size_t ReadLastLevelCacheBytes() {
  const std::string base = "/sys/devices/system/cpu/cpu0/cache/index";
  std::size_t bytes = 0;
  int topLevel = 0;
  for (int index = 0; index < 16; ++index) {
    const std::string dir = base + std::to_string(index) + "/";
    const std::string level = ReadAttribute(dir + "level");
    if (level.empty()) break;
    const int value = level[0] - '0';
    const std::size_t size = ParseCacheSize(ReadAttribute(dir + "size"));
    if (size > 0 && (value > topLevel || (value == topLevel && size > bytes))) {
      topLevel = value;
      bytes = size;
    }
  }
  return bytes;
}

}  // namespace

std::size_t LastLevelCacheBytes() {
  static const std::size_t bytes = ReadLastLevelCacheBytes();
  return bytes;
}

std::size_t ParseCacheSize(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  std::size_t unit = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 'K':
        unit = std::size_t(1) << 10;
        break;
      case 'M':
        unit = std::size_t(1) << 20;
        break;
      case 'G':
        unit = std::size_t(1) << 30;
        break;
      default:
        break;
    }
    if (unit != 1) text.remove_suffix(1);
  }
  if (text.empty()) return 0;
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  std::size_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    const auto digit = std::size_t(c - '0');
    if (value > (kMax - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value <= kMax / unit ? value * unit : 0;
}

}  // namespace quenkar::layer
