// The demonstration program on the headless screen: start-up, the painted bands, and closing.
#include <gtest/gtest.h>

#include <string>

#include "app/application.h"
#include "app/demo.h"
#include "tests/support/toolkit_test.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

// Runs the demonstration form on a simulated screen and checks what a user would meet: its place,
// its painted bands and the question asked on closing. The main fixture starts the form and runs
// the queue until it is empty, so its tests begin with a painted window. Painting is judged by
// pixels read back, and closing by a simulated click plus the message-box log. An answer has to be
// scripted before the click, because the click helper also delivers the messages that raise the
// question.
constexpr char kWelcome[] = "Wellcome to quenkar windows gui kx wrapper libary";

// What the screen shows for band i: palette entry 0 is black.
COLORREF ShownBandColor(std::int32_t band) {
  // Blue stays at 255 while green falls from 255 in band 1 to 1 in band 255; band 149 gives 107,
  // hence 0x00FF6B00. Band 0 stands apart because 256 overflows the green byte: added to
  // 0x00FF0000 it carries up to 0x01000000, whose top byte marks a palette index.
  return band == 0 ? 0x00000000 : (0x00FF0000 | static_cast<COLORREF>(256 - band) << 8);
}

class DemoTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The work area must be set before StartDemo, since the expected centred position is derived
    // from it.
    testing::SetWorkArea(RECT{0, 0, 1280, 1024});
    StartDemo(form);
    quenkar::Run(Application);  // paints, then ends when nothing is left to deliver
  }

  COLORREF ClientPixel(int x, int y) { return testing::ClientPixel(form.Handle, x, y); }

  // Gives the client area the height and paints it again.
  void PaintWithClientHeight(std::int32_t clientHeight) {
    // The frame's share of the height is whatever the client area does not cover; adding it to the
    // wanted client height gives the outer height to set.
    const std::int32_t frame = form.Height - ClientHeight(form);
    SetHeight(form, clientHeight + frame);
    ASSERT_EQ(ClientHeight(form), clientHeight);
    ::InvalidateRect(form.Handle, nullptr, TRUE);
    ::UpdateWindow(form.Handle);
  }

  void ExpectBandRows(std::int32_t clientHeight) {
    // Rounds up so that 256 bands cover the whole height: 300 gives 555 / 256 = 2 rows each, and
    // 100 gives 1. Rounding down would give 0 for 100 and make the division below fail.
    const std::int32_t bandHeight = (clientHeight + 255) / 256;
    const std::int32_t width = ClientWidth(form);
    for (std::int32_t y = 0; y < clientHeight; ++y) {
      const COLORREF expected = ShownBandColor(y / bandHeight);
      ASSERT_EQ(ClientPixel(0, y), expected) << "row " << y;
      ASSERT_EQ(ClientPixel(width / 2, y), expected) << "row " << y;
      ASSERT_EQ(ClientPixel(width - 1, y), expected) << "row " << y;
    }
  }

  // The centre of the close box, found by hit testing along the caption.
  POINT CloseBox() {
    RECT rect{};
    ::GetWindowRect(form.Handle, &rect);
    // WM_NCHITTEST takes screen coordinates. The scan runs leftwards from the top right corner, so
    // its first hit lies on the box's upper right edge, and 4 pixels in and down moves the click
    // inside.
    for (LONG y = rect.top; y < rect.top + 40; ++y) {
      for (LONG x = rect.right - 1; x > rect.right - 60; --x) {
        if (::SendMessageA(form.Handle, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
          return POINT{x - 4, y + 4};
        }
      }
    }
    ADD_FAILURE() << "no close box";
    return POINT{};
  }

  void ClickCloseBox() {
    testing::ClickMouse(testing::MouseButton::Left, CloseBox());
    quenkar::Run(Application);
  }

  TForm form;
};

TEST_F(DemoTest, StartsWidenedCaptionedAndCentred) {
  EXPECT_EQ(Width(form), 370);
  EXPECT_EQ(Height(form), 250);
  // Centred in the work area: (1280 - 370) / 2 = 455, and (1024 - 250) / 2 = 387.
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
  for (const std::int32_t height : {1, 100, 256, 300}) {
    PaintWithClientHeight(height);
    ExpectBandRows(height);
  }
  // Height 300: bands of 2 rows; the last visible band, 149, has green 107.
  EXPECT_EQ(ClientPixel(10, 299), 0x00FF6B00u);
}

TEST_F(DemoTest, TopBandIsPaletteEntryZero) {
  EXPECT_EQ(BandColor(0), 0x01000000u);
  EXPECT_EQ(BandColor(1), 0x00FFFF00u);
  EXPECT_EQ(BandColor(255), 0x00FF0100u);
  EXPECT_EQ(ClientPixel(5, 0), 0x00000000u);
}

TEST_F(DemoTest, NoKeepsTheFormAndClosingAgainAsksAgain) {
  // The RECT serves as four plain numbers here: right holds the width and bottom the height, which
  // the checks below rely on.
  const RECT before{form.Left, form.Top, form.Width, form.Height};
  testing::ScriptMessageBoxAnswer(IDNO);
  ClickCloseBox();
  const auto& log = testing::MessageBoxLog();
  // Asserted rather than expected, because log[0] must not be read from an empty log.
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

// Uses the plain fixture because RunDemo needs a form that has not been started yet.
TEST_F(DemoEntryTest, RunReturningEndsWithStatusZero) {
  TForm form;
  EXPECT_EQ(RunDemo(form), 0);
}

}  // namespace
}  // namespace quenkar
