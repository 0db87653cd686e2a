// The demonstration form started on the headless screen, for the demo's tests.
#pragma once

#include <gtest/gtest.h>

#include "application/application.h"
#include "demo/demo.h"
#include "tests/support/toolkit_test.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {

inline constexpr char kWelcome[] = "Wellcome to quenkar windows gui kx wrapper libary";

// What the screen shows for band i: palette entry 0 is black.
inline COLORREF ShownBandColor(std::int32_t band) {
  return band == 0 ? 0x00000000 : (0x00FF0000 | static_cast<COLORREF>(256 - band) << 8);
}

class DemoTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    testing::SetWorkArea(RECT{0, 0, 1280, 1024});
    StartDemo(form);
    quenkar::Run(Application);  // paints, then ends when nothing is left to deliver
  }

  COLORREF ClientPixel(int x, int y) { return testing::ClientPixel(form.Handle, x, y); }

  // Gives the client area the height and paints it again.
  void PaintWithClientHeight(std::int32_t clientHeight) {
    const std::int32_t frame = form.Height - ClientHeight(form);
    SetHeight(form, clientHeight + frame);
    ASSERT_EQ(ClientHeight(form), clientHeight);
    ::InvalidateRect(form.Handle, nullptr, TRUE);
    ::UpdateWindow(form.Handle);
  }

  void ExpectBandRows(std::int32_t clientHeight) {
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
    ::quenkar::testing::AdvanceClock(1000);  // a user's clicks are too far apart for a double-click
    testing::ClickMouse(testing::MouseButton::Left, CloseBox());
    quenkar::Run(Application);
  }

  TForm form;
};

}  // namespace quenkar
