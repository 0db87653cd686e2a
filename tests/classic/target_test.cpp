// The classic target program, run headless: MM_ISOTROPIC with a centred origin keeps the disc
// round in a wide window, the elliptic clip keeps the paint inside it, and the region cross
// and the triangle land where their logical coordinates say.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kRed = RGB(255, 0, 0),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

TEST(ClassicTarget, IsotropicMappingCentresARoundClippedPicture) {
  testing::ResetLayer();
  testing::StartJournal();
  HWND window = nullptr;
  RECT client{};
  // Logical points of the picture and the colour each should have.
  struct Probe {
    POINT logical;
    COLORREF expected;
    COLORREF seen = CLR_INVALID;
  };
  Probe probes[] = {
      {{0, 0}, kGreen},   {{0, 120}, kRed},     {{50, -50}, kBlue}, {{0, -150}, kBlue},
      {{-90, 0}, kGreen}, {{150, 150}, kWhite}, {{230, 0}, kWhite},  // beyond the disc: the units
                                                                     // are as wide as they are high
  };
  bool ring = false;
  testing::SetIdleHook([&] {
    if (window) return;
    window = GetActiveWindow();
    GetClientRect(window, &client);
    // One logical unit is (the smaller half-size) / 200 pixels, y up.
    const double unit = std::min(client.right / 2, client.bottom / 2) / 200.0;
    const auto pixel = [&](POINT p) {
      return testing::ClientPixel(window, client.right / 2 + int(p.x * unit),
                                  client.bottom / 2 - int(p.y * unit));
    };
    for (Probe& p : probes) p.seen = pixel(p.logical);
    for (int y = 184; y <= 196; ++y) ring |= pixel({0, y}) == kBlack;
    PostMessageA(window, WM_CLOSE, 0, 0);
  });
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW);
  testing::SetIdleHook(nullptr);

  EXPECT_EQ(exitCode, 0);
  ASSERT_GT(client.right, client.bottom);  // a wide window
  for (const Probe& p : probes) EXPECT_EQ(p.seen, p.expected) << p.logical.x << ", " << p.logical.y;
  EXPECT_TRUE(ring);  // the black circle drawn with Arc after the clip is gone
  bool sized = false, painted = false;
  for (const Delivered& m : DeliveredMessages()) {
    sized |= m.hwnd == window && m.message == WM_SIZE;
    painted |= m.hwnd == window && m.message == WM_PAINT;
  }
  testing::StopJournal();
  EXPECT_TRUE(sized);
  EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace quenkar::test_support
