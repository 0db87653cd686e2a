// The cache size the kernel reports, read from its notation.
#include "platform/core/cache_size.h"

#include <gtest/gtest.h>

namespace quenkar::layer {
namespace {

TEST(CacheSize, KernelNotationAndEverythingElse) {
  const struct {
    const char* text;
    std::size_t bytes;
  } cases[] = {
      {"32768K\n", std::size_t(32) << 20},
      {"1M", std::size_t(1) << 20},
      {"512", 512},
      {"", 0},
      {"K", 0},
      {"12Q", 0},
      {"-4K", 0},
      {"99999999999999999999K", 0},
      {"18014398509481984K", 0},  // 2^54 KiB: more bytes than a size can count
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCacheSize(c.text), c.bytes) << c.text;
}

}  // namespace
}  // namespace quenkar::layer
