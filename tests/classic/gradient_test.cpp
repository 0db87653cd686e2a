// The classic gradient program, run headless: what it writes through a DIB section's pointer
// and what GDI draws into the section both reach the window, and each side sees the other's
// pixels inside the same WM_PAINT.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win32.h"

namespace quenkar::test_support {
namespace {

TEST(ClassicGradient, BitsAndGdiDrawingMeetInOneDibSection) {
  testing::ResetLayer();
  struct Probe {
    int x, y;
    COLORREF expected;
    COLORREF seen = CLR_INVALID;
  };
  Probe probes[] = {
      {100, 20, RGB(100, 20, 128)},   // the gradient written at WM_CREATE
      {16, 16, RGB(255, 0, 0)},       // FillRect into the section
      {100, 42, RGB(0, 255, 0)},      // written after the program read the square back
      {300, 20, RGB(255, 255, 255)},  // beyond the section: the class background
  };
  HWND window = nullptr;
  testing::SetIdleHook([&] {
    if (window) return;
    window = GetActiveWindow();
    for (Probe& p : probes) p.seen = testing::ClientPixel(window, p.x, p.y);
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW);
  testing::SetIdleHook(nullptr);
  EXPECT_EQ(exitCode, 0);
  for (const Probe& p : probes) EXPECT_EQ(p.seen, p.expected) << p.x << ", " << p.y;
}

}  // namespace
}  // namespace quenkar::test_support
