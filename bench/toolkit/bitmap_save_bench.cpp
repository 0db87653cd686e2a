// TBitmap.SaveToFile of a 4096 x 4096 bitmap against one fwrite of the same number of bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "platform/testing.h"

namespace quenkar {
namespace {

constexpr int kSide = 4096;
// The 54 bytes are the 14-byte file header and the 40-byte info header. A row of 4096 * 3 = 12,288
// bytes is already a multiple of four and needs no padding, giving 50,331,702 bytes.
constexpr std::size_t kFileBytes = 54 + std::size_t(kSide) * 3 * kSide;

std::string OutputFile() {
  // The process id keeps runs side by side from writing the same file.
  return (std::filesystem::temp_directory_path() /
          ("quenkar-bench-bitmap-" + std::to_string(::getpid()) + ".bmp"))
      .string();
}

void BM_BitmapSaveToFile(benchmark::State& state) {
  testing::ResetLayer();
  std::vector<std::uint32_t> pixels(std::size_t(kSide) * kSide);
  // The multiplication scatters neighbouring values; the shift leaves 24 bits, so the top byte of
  // each pixel is zero.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint32_t(i * 2654435761u) >> 8;
  TBitmap bitmap;
  bitmap.Handle = ::CreateBitmap(kSide, kSide, 1, 32, pixels.data());
  bitmap.Width = bitmap.Height = kSide;
  const std::string out = OutputFile();
  for (auto _ : state) SaveToFile(bitmap, out);
  ::DeleteObject(bitmap.Handle);
  // Clears the deleted handle so the record does not keep it.
  bitmap.Handle = nullptr;
  std::filesystem::remove(out);
  state.SetBytesProcessed(state.iterations() * std::int64_t(kFileBytes));
}

void BM_OneFwrite(benchmark::State& state) {
  const std::vector<char> bytes(kFileBytes, 'x');
  const std::string out = OutputFile();
  for (auto _ : state) {
    // Opening and closing are timed too, and "wb" empties the previous iteration's file.
    std::FILE* file = std::fopen(out.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  std::filesystem::remove(out);
  state.SetBytesProcessed(state.iterations() * std::int64_t(kFileBytes));
}

BENCHMARK(BM_BitmapSaveToFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OneFwrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace quenkar
