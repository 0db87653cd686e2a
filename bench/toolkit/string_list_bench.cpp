// TStringList.LoadFromFile and SaveToFile of 10 to 100 MB of text against reading the same lines
// with std::getline into a vector and writing them with one fwrite a line. Compare the times
// of one size for the ratio, and the times across sizes for linear growth.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "containers/string_list.h"

namespace quenkar {
namespace {

// The text files made, by size in MB: 160 MB of the temporary folder, removed as the benchmark
// ends.
struct TextFiles {
  std::vector<std::string> paths = std::vector<std::string>(101);
  TextFiles() = default;
  TextFiles(const TextFiles&) = delete;
  TextFiles& operator=(const TextFiles&) = delete;
  ~TextFiles() {
    std::error_code ignored;
    for (const std::string& path : paths) {
      if (!path.empty()) std::filesystem::remove(path, ignored);
    }
  }
};

// A text file of `megabytes` MB: lines of 20 to 100 characters, LF ended.
const std::string& TextFile(long megabytes) {
  static TextFiles files;
  std::string& path = files.paths.at(static_cast<std::size_t>(megabytes));
  if (!path.empty()) return path;
  path = (std::filesystem::temp_directory_path() /
          ("quenkar-bench-lines-" + std::to_string(::getpid()) + "-" + std::to_string(megabytes)))
             .string();
  std::ofstream out(path, std::ios::binary);
  const long long bytes = megabytes << 20;
  for (long long written = 0, i = 0; written < bytes; ++i) {
    const std::string line(static_cast<std::size_t>(20 + (i * 37) % 81), char('a' + i % 26));
    out << line << '\n';
    written += static_cast<long long>(line.size()) + 1;
  }
  return path;
}

std::string OutputFile() {
  return (std::filesystem::temp_directory_path() /
          ("quenkar-bench-saved-" + std::to_string(::getpid())))
      .string();
}

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

void BM_StringListLoad(benchmark::State& state) {
  const std::string& path = TextFile(state.range(0));
  for (auto _ : state) {
    TStringList list;
    LoadFromFile(list, path);
    benchmark::DoNotOptimize(list.Count);
  }
  SetBytes(state);
}

void BM_GetlineLoad(benchmark::State& state) {
  const std::string& path = TextFile(state.range(0));
  for (auto _ : state) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    benchmark::DoNotOptimize(lines.size());
  }
  SetBytes(state);
}

void BM_StringListSave(benchmark::State& state) {
  TStringList list;
  LoadFromFile(list, TextFile(state.range(0)));
  const std::string out = OutputFile();
  for (auto _ : state) SaveToFile(list, out);
  std::filesystem::remove(out);
  SetBytes(state);
}

void BM_FwriteSave(benchmark::State& state) {
  TStringList list;
  LoadFromFile(list, TextFile(state.range(0)));
  const std::string out = OutputFile();
  for (auto _ : state) {
    std::FILE* file = std::fopen(out.c_str(), "wb");
    for (const std::string& item : list.Items) {
      const std::string line = item + "\r\n";
      std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
  }
  std::filesystem::remove(out);
  SetBytes(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(BM_StringListLoad)->Apply(Sizes);
BENCHMARK(BM_GetlineLoad)->Apply(Sizes);
BENCHMARK(BM_StringListSave)->Apply(Sizes);
BENCHMARK(BM_FwriteSave)->Apply(Sizes);

// Removes the generated files when the program ends.
struct RemoveTextFiles {
  ~RemoveTextFiles() {
    for (long megabytes : {10L, 50L, 100L}) std::filesystem::remove(TextFile(megabytes));
  }
} removeTextFiles;

}  // namespace
}  // namespace quenkar
