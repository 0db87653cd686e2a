// The canvas: every operation draws through the owner window's own device context, and nothing is
// drawn without a window.
#include <gtest/gtest.h>

#include "graphics/canvas.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;

class CanvasTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    ::UpdateWindow(form.Handle);
    Fill({0, 0, 200, 150}, kWhite);
  }

  void Fill(const RECT& rect, COLORREF color) {
    SetColor(form.Canvas.Brush, color);
    FillRect(form.Canvas, rect);
  }

  COLORREF Pixel(int x, int y) {
    HDC dc = ::GetDC(form.Handle);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(form.Handle, dc);
    return color;
  }

  TForm form;
};

TEST_F(CanvasTest, WithoutAnOwnerNothingIsDrawnOrMeasured) {
  TCanvas canvas(nullptr);
  FillRect(canvas, RECT{0, 0, 10, 10});
  EXPECT_EQ(TextHeight(canvas, "text"), 0);
  EXPECT_EQ(TextWidth(canvas, "text"), 0);
  EXPECT_FALSE(Lock(canvas));
  EXPECT_EQ(canvas.DC, nullptr);
}

TEST_F(CanvasTest, OwnerWithoutAWindowDoesNotDrawOnTheScreen) {
  TForm unborn;
  HDC screen = ::GetDC(nullptr);
  const COLORREF before = ::GetPixel(screen, 2, 2);
  SetColor(unborn.Canvas.Brush, before ^ 0x00FFFFFF);
  FillRect(unborn.Canvas, RECT{0, 0, 1280, 1024});
  Line(unborn.Canvas, 0, 2, 100, 2);
  EXPECT_EQ(::GetPixel(screen, 2, 2), before);
  EXPECT_EQ(TextHeight(unborn.Canvas, "x"), 0);
  ::ReleaseDC(nullptr, screen);
}

TEST_F(CanvasTest, FillUsesTheColourSetJustBefore) {
  Fill({10, 10, 20, 20}, kRed);
  Fill({20, 10, 30, 20}, kBlue);
  EXPECT_EQ(Pixel(15, 15), kRed);
  EXPECT_EQ(Pixel(25, 15), kBlue);
  EXPECT_EQ(Pixel(35, 15), kWhite);
}

TEST_F(CanvasTest, ShapesFromARectMatchShapesFromFourIntegers) {
  SetColor(form.Canvas.Pen, kBlue);
  SetColor(form.Canvas.Brush, kRed);
  Rectangle(form.Canvas, 10, 10, 40, 30);
  Ellipse(form.Canvas, 50, 10, 80, 30);
  RoundRect(form.Canvas, 90, 10, 120, 30, 8, 8);
  Rectangle(form.Canvas, RECT{10, 60, 40, 80});
  Ellipse(form.Canvas, RECT{50, 60, 80, 80});
  RoundRect(form.Canvas, RECT{90, 60, 120, 80}, 8, 8);
  for (int y = 8; y < 32; ++y) {
    for (int x = 8; x < 122; ++x) ASSERT_EQ(Pixel(x, y), Pixel(x, y + 50)) << x << "," << y;
  }
  EXPECT_EQ(Pixel(10, 10), kBlue);
  EXPECT_EQ(Pixel(25, 20), kRed);
}

TEST_F(CanvasTest, LineToStartsWhereMoveToLeftThePen) {
  SetColor(form.Canvas.Pen, kRed);
  MoveTo(form.Canvas, 10, 50);
  LineTo(form.Canvas, 60, 50);
  EXPECT_EQ(Pixel(10, 50), kRed);
  EXPECT_EQ(Pixel(35, 50), kRed);
  EXPECT_EQ(Pixel(5, 45), kWhite);  // nothing from the origin
  EXPECT_EQ(Pixel(2, 2), kWhite);
  LineTo(form.Canvas, 60, 90);  // continues from the end of the last line
  EXPECT_EQ(Pixel(60, 70), kRed);
}

TEST_F(CanvasTest, PenModeMixesWithWhatIsThere) {
  SetMode(form.Canvas.Pen, R2_NOT);
  Line(form.Canvas, 10, 100, 60, 100);
  EXPECT_EQ(Pixel(30, 100), 0u);
}

TEST_F(CanvasTest, TextBackgroundTransparentOrFilled) {
  SetColor(form.Canvas.Font, kBlue);
  TextOut(form.Canvas, 10, 10, "W", -1);
  TextOut(form.Canvas, 10, 60, "W", static_cast<std::int32_t>(kRed));
  const std::int32_t height = TextHeight(form.Canvas, "W");
  const std::int32_t width = TextWidth(form.Canvas, "W");
  ASSERT_GT(height, 0);
  ASSERT_GT(width, 0);
  int blue = 0;
  int red = 0;
  int white = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF transparent = Pixel(10 + x, 10 + y);
      const COLORREF filled = Pixel(10 + x, 60 + y);
      blue += transparent == kBlue;
      white += transparent == kWhite;
      red += filled == kRed;
      EXPECT_NE(filled, kWhite);
    }
  }
  EXPECT_GT(blue, 0);
  EXPECT_GT(white, 0);
  EXPECT_GT(red, 0);
}

TEST_F(CanvasTest, MeasurementsFollowTheFontAndTheText) {
  const std::int32_t smallHeight = TextHeight(form.Canvas, "x");
  const std::int32_t narrow = TextWidth(form.Canvas, "i");
  const std::int32_t wide = TextWidth(form.Canvas, "WWWW");
  EXPECT_LT(narrow, wide);
  EXPECT_EQ(TextWidth(form.Canvas, ""), 0);
  SetSize(form.Canvas.Font, 20);
  EXPECT_GT(TextHeight(form.Canvas, "x"), smallHeight);
  EXPECT_GT(TextWidth(form.Canvas, "WWWW"), wide);
}

TEST_F(CanvasTest, CopyGetsObjectsOfItsOwn) {
  SetColor(form.Canvas.Brush, kRed);
  SetWidth(form.Canvas.Pen, 3);
  SetSize(form.Canvas.Font, 14);
  TCanvas copy(nullptr);
  copy = form.Canvas;
  EXPECT_EQ(copy.Owner, &form);
  EXPECT_EQ(copy.Brush.Color, kRed);
  EXPECT_EQ(copy.Pen.Width, 3);
  EXPECT_EQ(copy.Font.Size, 14);
  EXPECT_NE(copy.Brush.Handle, form.Canvas.Brush.Handle);
  EXPECT_NE(copy.Pen.Handle, form.Canvas.Pen.Handle);
  EXPECT_NE(copy.Font.Handle, form.Canvas.Font.Handle);
}

}  // namespace
}  // namespace quenkar
