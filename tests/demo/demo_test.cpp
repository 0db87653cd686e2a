// The demonstration program on the headless screen: start-up, the painted bands, and closing.
#include <gtest/gtest.h>

#include "demo/demo.h"
#include "graphics/brush.h"
#include "tests/demo/demo_fixture.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

// These tests start the demonstration through the fixture and then look at it from outside: its
// window rectangle, its pixels and its message boxes. The painting tests compare rows with the
// band colours, and the closing tests script an answer before clicking the close box. The last two
// tests use the bare toolkit fixture and check what Run and RunDemo return.
TEST_F(DemoTest, StartsWidenedCaptionedAndCentred) {
  EXPECT_EQ(Width(form), 370);
  EXPECT_EQ(Height(form), 250);
  // Centred in the fixture's work area of 1280 by 1024: (1280 - 370) / 2 is 455, and (1024 - 250)
  // / 2 is 387.
  EXPECT_EQ(Left(form), 455);
  EXPECT_EQ(Top(form), 387);
  EXPECT_EQ(Caption(form), kWelcome);
  RECT rect{};
  ::GetWindowRect(form.Handle, &rect);
  EXPECT_EQ(rect.left, 455);
  EXPECT_EQ(rect.top, 387);
  EXPECT_EQ(rect.right - rect.left, 370);
  EXPECT_EQ(rect.bottom - rect.top, 250);
  EXPECT_TRUE(::IsWindowVisible(form.Handle));
  EXPECT_EQ(form.WindowState, SW_SHOW);
}

TEST_F(DemoTest, EveryVisibleRowShowsItsBand) {
  ExpectBandRows(ClientHeight(form));
}

TEST_F(DemoTest, BandRowsForEveryBandHeight) {
  // Band height is the client height divided by 256, rounded up. Heights 1, 100 and 256 give one
  // row a band, 300 gives two, and 0 leaves no row to check.
  for (const std::int32_t height : {0, 1, 100, 256, 300}) {
    PaintWithClientHeight(height);
    ExpectBandRows(height);
  }
  // Height 300: bands of 2 rows; the last visible band, 149, has green 107.
  EXPECT_EQ(ClientPixel(10, 299), 0x00FF6B00u);
}

TEST_F(DemoTest, TopBandIsPaletteEntryZero) {
  // A high byte of 1 marks a palette index instead of a colour. The other bands have full blue and
  // a green of 256 minus the band, so band 1 has 255 and band 255 has 1.
  EXPECT_EQ(BandColor(0), 0x01000000u);
  EXPECT_EQ(BandColor(1), 0x00FFFF00u);
  EXPECT_EQ(BandColor(255), 0x00FF0100u);
  EXPECT_EQ(ClientPixel(5, 0), 0x00000000u);
  // The band brush keeps the palette value; black on the screen comes from palette entry 0.
  SetColor(form.Canvas.Brush, BandColor(0));
  LOGBRUSH brush{};
  ASSERT_NE(::GetObjectA(form.Canvas.Brush.Handle, sizeof brush, &brush), 0);
  EXPECT_EQ(brush.lbColor, 0x01000000u);
}

TEST_F(DemoTest, NoKeepsTheFormAndClosingAgainAsksAgain) {
  // The last two members hold width and height here, not the right and bottom edges.
  const RECT before{form.Left, form.Top, form.Width, form.Height};
  // The answer has to be scripted first, because ClickCloseBox runs the message loop before it
  // returns.
  testing::ScriptMessageBoxAnswer(IDNO);
  ClickCloseBox();
  const auto& log = testing::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Quit ?");
  EXPECT_EQ(log[0].caption, "Quenkar");
  EXPECT_EQ(log[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(log[0].answer, IDNO);
  EXPECT_TRUE(::IsWindowVisible(form.Handle));
  EXPECT_EQ(Caption(form), kWelcome);
  EXPECT_EQ(form.Left, before.left);
  EXPECT_EQ(form.Top, before.top);
  EXPECT_EQ(form.Width, before.right);
  EXPECT_EQ(form.Height, before.bottom);

  testing::ScriptMessageBoxAnswer(IDNO);
  ClickCloseBox();
  EXPECT_EQ(testing::MessageBoxLog().size(), 2u);
  EXPECT_TRUE(::IsWindowVisible(form.Handle));
}

TEST_F(DemoTest, YesEndsTheProcessWithStatusOne) {
  // The statement runs in a child process, so the exit it causes does not end the test program.
  EXPECT_EXIT(
      {
        testing::ScriptMessageBoxAnswer(IDYES);
        ClickCloseBox();
      },
      ::testing::ExitedWithCode(1), "");
}

using DemoEntryTest = ToolkitTest;

TEST_F(DemoEntryTest, RunReturnsTheLastRetrieval) {
  struct Case {
    const char* ending;
    bool postQuit;
    std::int32_t result;
  };
  // The exit code 3 posted below is not what Run returns. It returns the last retrieval's own
  // result, which is 0 for the quit message and -1 for a failure.
  for (const Case& c : {Case{"WM_QUIT", true, 0}, Case{"a failed retrieval", false, -1}}) {
    if (c.postQuit) testing::SetIdleHook([] { ::PostQuitMessage(3); });
    EXPECT_EQ(quenkar::Run(Application), c.result) << c.ending;
    // Cleared so that the hook cannot end the next case with another quit message.
    testing::SetIdleHook(nullptr);
  }
}

TEST_F(DemoEntryTest, RunReturningEndsWithStatusZero) {
  TForm form;
  EXPECT_EQ(RunDemo(form), 0);
}

}  // namespace
}  // namespace quenkar
