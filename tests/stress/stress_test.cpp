// A short headless stress of the limits: the posted queue past its quota, GDI handles to
// exhaustion and back, and the 1,080-byte 8192 x 8192 bitmap under an address-space limit.
// Whatever runs out, nothing aborts and the program goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/image_files.h"

// In sanitized builds an allocation the limit refuses comes back null to the replaced operator
// new, which throws, instead of ending the program in the sanitizer's out-of-memory report.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}

namespace quenkar {
namespace {

// Bytes of address space the process has mapped (a sanitizer's shadow included).
std::uint64_t AddressSpaceInUse() {
  std::uint64_t pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * std::uint64_t(sysconf(_SC_PAGESIZE));
}

// Lets this process map at most `headroom` more bytes, as `ulimit -v` would.
bool LimitAddressSpace(std::uint64_t headroom) {
  const rlimit limit{AddressSpaceInUse() + headroom, AddressSpaceInUse() + headroom};
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

std::string WriteBomb() {
  const image_files::Bytes bytes = image_files::RleBombBmp();
  const auto path = std::filesystem::temp_directory_path() / ("bomb-" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

HBITMAP LoadBomb(const std::string& path) {
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

TEST(Stress, PostingPastTheQuotaFailsAndDrainsEveryRound) {
  for (int round = 0; round < 3; ++round) {
    int posted = 0;
    for (int i = 0; i < 25000; ++i) posted += PostMessageA(nullptr, WM_APP, WPARAM(i), 0) ? 1 : 0;
    EXPECT_EQ(posted, 10000);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_QUOTA));
    MSG msg;
    int drained = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ++drained;
    EXPECT_EQ(drained, 10000);
  }
}

TEST(Stress, GdiHandlesToExhaustionAndBack) {
  std::size_t firstRound = 0;
  for (int round = 0; round < 3; ++round) {
    std::vector<HGDIOBJ> made;
    for (HGDIOBJ object;; made.push_back(object)) {
      switch (made.size() % 3) {
        case 0:
          object = CreateSolidBrush(RGB(1, 2, 3));
          break;
        case 1:
          object = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
          break;
        default:
          object = CreateBitmap(16, 16, 1, 32, nullptr);
          break;
      }
      if (!object) break;
    }
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_SYSTEM_RESOURCES));
    if (round == 0) firstRound = made.size();
    EXPECT_EQ(made.size(), firstRound) << "every handle came back";
    for (HGDIOBJ object : made) ASSERT_TRUE(DeleteObject(object));
  }
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  const RECT all{0, 0, 1, 1};
  EXPECT_TRUE(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  DeleteDC(dc);
}

// In a child: with `headroom` bytes of address space left, the bomb loads or fails cleanly;
// the child's status says which (0 loaded, 1 refused for memory, other values are faults).
[[noreturn]] void LoadBombWithin(const std::string& bomb, std::uint64_t headroom) {
  if (!LimitAddressSpace(headroom)) std::_Exit(10);
  SetLastError(0);
  HBITMAP bitmap = LoadBomb(bomb);
  if (!bitmap && GetLastError() != ERROR_NOT_ENOUGH_MEMORY) std::_Exit(11);
  // What the program held goes on working.
  if (!PostMessageA(nullptr, WM_APP, 0, 0)) std::_Exit(12);
  HBITMAP small = CreateBitmap(64, 64, 1, 32, nullptr);
  if (!small || !DeleteObject(small)) std::_Exit(13);
  std::_Exit(bitmap ? 0 : 1);
}

TEST(Stress, TheBombLoadsInOneBufferOrFailsUnderAnAddressSpaceLimit) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const std::string bomb = WriteBomb();
  // 256 MiB of pixels and a quarter of that in colour indices: 400 MiB is enough for one copy.
  EXPECT_EXIT(LoadBombWithin(bomb, std::uint64_t{400} << 20), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(LoadBombWithin(bomb, std::uint64_t{160} << 20), ::testing::ExitedWithCode(1), "");
  std::filesystem::remove(bomb);
}

}  // namespace
}  // namespace quenkar
