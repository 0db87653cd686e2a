// Memory running out inside a Win32 call: the call fails with Windows' value and
// ERROR_NOT_ENOUGH_MEMORY, nothing escapes to the caller, and what was held before stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/image_files.h"

namespace quenkar {
namespace {

constexpr std::size_t kLarge = std::size_t{32}
                               << 20;  // under the limit, allocations this large fail
constexpr UINT kGreedy = WM_USER;      // the procedure asks for a gigabyte
constexpr UINT kModest = WM_USER + 1;  // the procedure answers 42

LRESULT CALLBACK GreedyProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kGreedy) return LRESULT(std::vector<char>(std::size_t{1} << 30).size());
  if (message == kModest) return 42;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND GreedyWindow(int width = 100, int height = 100) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = GreedyProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "Greedy";
  RegisterClassExA(&windowClass);  // each test starts from a fresh layer
  return CreateWindowExA(0, "Greedy", "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

std::string WriteFile(const std::string& name, const image_files::Bytes& bytes) {
  const auto path =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

TEST(OutOfMemory, AProcedureThatRunsOutAnswersZeroAndItsWindowGoesOn) {
  const HWND window = GreedyWindow();
  ASSERT_NE(window, nullptr);
  const FailingAllocations failing(kLarge);
  SetLastError(0);
  EXPECT_EQ(SendMessageA(window, kGreedy, 0, 0), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(SendMessageA(window, kModest, 0, 0), 42);
  ASSERT_TRUE(PostMessageA(window, kGreedy, 0, 0));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, window, kGreedy, kGreedy, PM_REMOVE));
  EXPECT_EQ(DispatchMessageA(&msg), 0);
  EXPECT_TRUE(DestroyWindow(window));
}

TEST(OutOfMemory, CallsThatNeedLargeBuffersFailAndKeepWhatWasThere) {
  const std::string bomb = WriteFile("bomb.bmp", image_files::RleBombBmp());
  const std::vector<POINT> points(std::size_t{8} << 20, POINT{1, 1});  // 64 MiB to copy
  HDC dc = CreateCompatibleDC(nullptr);
  const HWND kept = GreedyWindow();
  const FailingAllocations failing(kLarge);
  struct Case {
    const char* call;
    std::function<bool()> fails;
  };
  const Case cases[] = {
      {"LoadImageA",
       [&] {
         return LoadImageA(nullptr, bomb.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE) == nullptr;
       }},
      {"CreateBitmap", [] { return CreateBitmap(4096, 4096, 1, 32, nullptr) == nullptr; }},
      {"CreateWindowExA", [] { return GreedyWindow(4000, 4000) == nullptr; }},
      {"Polygon", [&] { return !Polygon(dc, points.data(), int(points.size())); }},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_TRUE(c.fails()) << c.call;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY)) << c.call;
  }
  EXPECT_EQ(GetWindow(kept, GW_HWNDFIRST), kept) << "the refused window is gone";
  EXPECT_EQ(SendMessageA(kept, kModest, 0, 0), 42);
  // A window that grows past what memory allows keeps its old pixels and its new size.
  EXPECT_TRUE(SetWindowPos(kept, nullptr, 0, 0, 5000, 5000, SWP_NOMOVE | SWP_NOZORDER));
  RECT rect{};
  GetWindowRect(kept, &rect);
  EXPECT_EQ(rect.right - rect.left, 5000);
  DeleteDC(dc);
  std::filesystem::remove(bomb);
}

}  // namespace
}  // namespace quenkar
