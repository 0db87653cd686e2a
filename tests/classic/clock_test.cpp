// The classic clock program, run headless: its timer ticks once a second, each tick reads the
// local time into the title and repaints a round face drawn through an elliptic region.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

TEST(ClassicClock, TicksEverySecondAndPaintsItsFace) {
  testing::ResetLayer();
  testing::StartJournal();
  HWND clock = nullptr;
  int ticks = 0;
  std::string title;
  COLORREF face = CLR_INVALID, opposite = CLR_INVALID, corner = CLR_INVALID, rim = CLR_INVALID;
  // Each time the program waits, a second passes; after three ticks the test closes it.
  testing::SetIdleHook([&] {
    clock = GetActiveWindow();
    ticks = 0;
    for (const Delivered& m : DeliveredMessages())
      ticks += m.hwnd == clock && m.message == WM_TIMER;
    if (ticks < 3) {
      testing::AdvanceClock(1000);
      return;
    }
    char text[32] = {};
    GetWindowTextA(clock, text, sizeof text);
    title = text;
    RECT client{};
    GetClientRect(clock, &client);
    // The seconds hand runs from the centre one way only, so it can cover at most one of two
    // points opposite each other about the centre.
    face = testing::ClientPixel(clock, client.right / 2 + 20, client.bottom / 2 + 20);
    opposite = testing::ClientPixel(clock, client.right / 2 - 20, client.bottom / 2 - 20);
    corner = testing::ClientPixel(clock, 2, 2);
    rim =
        testing::ClientPixel(clock, client.right / 2, client.bottom / 2 - (client.right / 2 - 10));
    PostMessageA(clock, WM_CLOSE, 0, 0);
  });
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW);
  testing::SetIdleHook(nullptr);
  testing::StopJournal();

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(ticks, 3);
  ASSERT_EQ(title.size(), 8u) << title;  // hh:mm:ss from GetLocalTime
  EXPECT_EQ(title[2], ':');
  EXPECT_EQ(title[5], ':');
  EXPECT_LT(std::stoi(title.substr(0, 2)), 24);
  EXPECT_LT(std::stoi(title.substr(3, 2)), 60);
  const COLORREF faceColour = RGB(255, 255, 192), handColour = RGB(192, 0, 0);
  EXPECT_TRUE(face == faceColour || opposite == faceColour) << face << " " << opposite;
  EXPECT_TRUE(face == handColour || face == faceColour) << face;
  EXPECT_TRUE(opposite == handColour || opposite == faceColour) << opposite;
  EXPECT_EQ(corner, RGB(255, 255, 255));  // the class background outside it
  EXPECT_EQ(rim, RGB(0, 0, 128));         // FrameRgn's rim at the top of the face
  EXPECT_FALSE(IsWindow(clock));
}

}  // namespace
}  // namespace quenkar::test_support
