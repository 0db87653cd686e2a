#include "platform/core/cache_size.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

#include "platform/core/file_descriptor.h"

namespace quenkar::layer {
namespace {

// The text of attribute `name` of the first processor's cache `index`, in `text`; empty when it
// cannot be read. Nothing is allocated: the first fill may run when memory has run out.
std::string_view ReadCacheAttribute(int index, const char* name, char (&text)[64]) {
  char path[96];
  std::snprintf(path, sizeof path, "/sys/devices/system/cpu/cpu0/cache/index%d/%s", index, name);
  const FileDescriptor file(open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return {};
  const ssize_t n = read(file.get(), text, sizeof text);
  return n > 0 ? std::string_view(text, std::size_t(n)) : std::string_view();
}

// The size of the cache of the highest level among the first processor's caches.
std::size_t ReadLastLevelCacheBytes() {
  std::size_t bytes = 0;
  int topLevel = 0;
  for (int index = 0; index < 16; ++index) {
    char levelText[64], sizeText[64];
    const std::string_view level = ReadCacheAttribute(index, "level", levelText);
    if (level.empty()) break;
    const int value = level[0] - '0';
    const std::size_t size = ParseCacheSize(ReadCacheAttribute(index, "size", sizeText));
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
