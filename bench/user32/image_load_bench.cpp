// LoadImageA of the 1,080-byte file that declares 8192 x 8192 RLE8 pixels: the time of a
// full-size decode, and the peak memory it takes (one image-sized buffer and its colour indices).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/image_files.h"

namespace {

std::string WriteBomb() {
  const quenkar::image_files::Bytes bytes = quenkar::image_files::RleBombBmp();
  const auto path =
      std::filesystem::temp_directory_path() / ("bench-bomb-" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

void LoadRleBomb(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  const std::string path = WriteBomb();
  for (auto _ : state) {
    HANDLE bitmap = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (!bitmap) state.SkipWithError("the bomb did not load");
    DeleteObject(bitmap);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
  std::filesystem::remove(path);
}
BENCHMARK(LoadRleBomb)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
