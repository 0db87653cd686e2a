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
  // Shows the window and flushes its first paint before filling, so no late erase can remove the
  // white area. Tests that look for white must probe inside these 200 x 150 pixels.
  void SetUp() override {
    ToolkitTest::SetUp();
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    ::UpdateWindow(form.Handle);
    Fill({0, 0, 200, 150}, kWhite);
  }

  // Leaves the form's brush at `color`, so a test that draws filled shapes afterwards has to set
  // the brush it wants.
  void Fill(const RECT& rect, COLORREF color) {
    SetColor(form.Canvas.Brush, color);
    FillRect(form.Canvas, rect);
  }

  COLORREF Pixel(int x, int y) { return testing::ClientPixel(form.Handle, x, y); }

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
  // Flipping all colour bits guarantees a brush that differs from the probed pixel, so a fill that
  // reached the screen could not go unnoticed. The line below crosses the same point, (2, 2).
  SetColor(unborn.Canvas.Brush, before ^ 0x00FFFFFF);
  FillRect(unborn.Canvas, RECT{0, 0, 1280, 1024});
  Line(unborn.Canvas, 0, 2, 100, 2);
  EXPECT_EQ(::GetPixel(screen, 2, 2), before);
  EXPECT_EQ(TextHeight(unborn.Canvas, "x"), 0);
  ::ReleaseDC(nullptr, screen);
}

// Before its window exists a form's canvas would otherwise get the device context of the whole
// screen. Every operation is tried on a point of the screen no window covers.
TEST_F(CanvasTest, NoOperationDrawsBeforeTheOwnerHasAWindow) {
  constexpr int kX = 1100;
  constexpr int kY = 900;
  // Plain function pointers are enough because the lambdas capture nothing; kX, kY and kRed are
  // constants.
  struct Case {
    const char* name;
    void (*draw)(TCanvas& canvas);
  };
  const Case cases[] = {
      {"FillRect",
       [](TCanvas& c) {
         FillRect(c, RECT{0, 0, 1280, 1024});
       }},
      {"Rectangle", [](TCanvas& c) { Rectangle(c, 0, 0, 1280, 1024); }},
      {"Rectangle of a RECT",
       [](TCanvas& c) {
         Rectangle(c, RECT{0, 0, 1280, 1024});
       }},
      {"RoundRect", [](TCanvas& c) { RoundRect(c, 0, 0, 1280, 1024, 4, 4); }},
      {"Ellipse",
       [](TCanvas& c) {
         // An ellipse inscribed in the screen would miss the probe: (460/640)² + (388/512)² is
         // about 1.09. Enlarged by 200 on all sides it gives about 0.60, which is inside.
         Ellipse(c, RECT{-200, -200, 1480, 1224});
       }},
      {"Line", [](TCanvas& c) { Line(c, 0, kY, 1280, kY); }},
      {"MoveTo and LineTo",
       [](TCanvas& c) {
         MoveTo(c, 0, kY);
         LineTo(c, 1280, kY);
       }},
      {"TextOut", [](TCanvas& c) { TextOut(c, kX - 1, kY - 1, "WWW", kRed); }},
  };
  const COLORREF desktop = testing::ScreenPixel(kX, kY);
  // The probe can detect red drawing just where the desktop is not red already.
  ASSERT_NE(desktop, kRed);
  for (const Case& c : cases) {
    // A new form for each case, so one operation cannot affect the next by creating a window or
    // changing the canvas.
    TForm unborn;
    SetColor(unborn.Canvas.Brush, kRed);
    SetColor(unborn.Canvas.Pen, kRed);
    // A wide pen gives the lines along kY some margin, so the probe does not hang on one exact
    // pixel row.
    SetWidth(unborn.Canvas.Pen, 9);
    c.draw(unborn.Canvas);
    EXPECT_EQ(testing::ScreenPixel(kX, kY), desktop) << c.name;
    EXPECT_EQ(TextHeight(unborn.Canvas, "x"), 0) << c.name;
    EXPECT_EQ(TextWidth(unborn.Canvas, "x"), 0) << c.name;
  }
  // What the probe would have seen had anything been drawn on the screen.
  HDC screen = ::GetDC(nullptr);
  HBRUSH red = ::CreateSolidBrush(kRed);
  const RECT all{0, 0, 1280, 1024};
  ::FillRect(screen, &all, red);
  ::DeleteObject(red);
  ::ReleaseDC(nullptr, screen);
  // Without this check the cases above would pass even if the probe could not see drawing on the
  // screen at all.
  EXPECT_EQ(testing::ScreenPixel(kX, kY), kRed);
}

// The objects are selected only between Lock and Unlock, and Unlock gives the device context
// back with what it displaced.
TEST_F(CanvasTest, LockSelectsTheObjectsAndUnlockReleasesTheContext) {
  ASSERT_TRUE(Lock(form.Canvas));
  HDC dc = form.Canvas.DC;
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), form.Canvas.Pen.Handle);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), form.Canvas.Brush.Handle);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), form.Canvas.Font.Handle);
  // A new device context starts with these stock objects, so they are what Lock displaces and what
  // Unlock has to put back.
  EXPECT_EQ(form.Canvas.SavedPen, ::GetStockObject(BLACK_PEN));
  EXPECT_EQ(form.Canvas.SavedBrush, ::GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(form.Canvas.SavedFont, ::GetStockObject(SYSTEM_FONT));
  Unlock(form.Canvas);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), nullptr);  // released
  // Objects it drew with can be replaced at once: nothing holds them any more.
  const HPEN pen = form.Canvas.Pen.Handle;
  SetColor(form.Canvas.Pen, kBlue);
  // SetColor discards the old pen, and type 0 means that its handle is dead. GDI refuses to delete
  // a pen still selected in a device context, so this also shows that Unlock deselected it.
  EXPECT_EQ(::GetObjectType(pen), 0u);
}

TEST_F(CanvasTest, FillUsesTheColourSetJustBefore) {
  Fill({10, 10, 20, 20}, kRed);
  // FillRect leaves out the right and bottom edges, so the two fills meet at x = 20 without
  // overlapping.
  Fill({20, 10, 30, 20}, kBlue);
  EXPECT_EQ(Pixel(15, 15), kRed);
  EXPECT_EQ(Pixel(25, 15), kBlue);
  EXPECT_EQ(Pixel(35, 15), kWhite);
}

// Inside a paint handler the canvas draws through a device context of its own beside the one
// being painted, and each fill takes the colour set a moment earlier.
TEST_F(CanvasTest, PaintHandlerFillsWithEachColourItSets) {
  // The handler ignores the HDC it is given and draws through the canvas.
  form.OnPaint = [](TForm& painted, HDC) {
    SetColor(painted.Canvas.Brush, kRed);
    FillRect(painted.Canvas, RECT{0, 0, 40, 10});
    SetColor(painted.Canvas.Brush, kBlue);
    FillRect(painted.Canvas, RECT{0, 10, 40, 20});
  };
  ::InvalidateRect(form.Handle, nullptr, TRUE);
  ::UpdateWindow(form.Handle);
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(5, 15), kBlue);
  // The erase before painting replaced SetUp's white with the window's own colour. The cast
  // selects the Color overload for windows.
  EXPECT_EQ(Pixel(45, 5), Color(static_cast<TWindow&>(form)));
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
  // The second set of shapes lies 50 pixels lower, so equal shapes give equal pixels at y and y +
  // 50. The range leaves a margin of two pixels around them to catch stray drawing.
  for (int y = 8; y < 32; ++y) {
    for (int x = 8; x < 122; ++x) ASSERT_EQ(Pixel(x, y), Pixel(x, y + 50)) << x << "," << y;
  }
  // Two blank areas would match as well, so the outline and the inside of one shape are checked
  // for real colours.
  EXPECT_EQ(Pixel(10, 10), kBlue);
  EXPECT_EQ(Pixel(25, 20), kRed);
}

TEST_F(CanvasTest, LineToStartsWhereMoveToLeftThePen) {
  SetColor(form.Canvas.Pen, kRed);
  // The position set here must outlast the call, because LineTo is a separate operation that
  // starts from it.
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
  // R2_NOT inverts the pixels already there and ignores the pen colour, so the white area turns
  // black, 0.
  SetMode(form.Canvas.Pen, R2_NOT);
  Line(form.Canvas, 10, 100, 60, 100);
  EXPECT_EQ(Pixel(30, 100), 0u);
}

TEST_F(CanvasTest, TextBackgroundTransparentOrFilled) {
  SetColor(form.Canvas.Font, kBlue);
  // A background of -1 leaves the pixels around the letter alone, while a colour value fills the
  // text cell. The two letters sit 50 pixels apart so that one loop can compare them.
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
      // The filled background must cover the whole measured cell, so no white may remain. Blue and
      // red are just counted, since smoothed letter edges can have colours in between.
      EXPECT_NE(filled, kWhite);
    }
  }
  EXPECT_GT(blue, 0);
  EXPECT_GT(white, 0);
  EXPECT_GT(red, 0);
}

TEST_F(CanvasTest, MeasurementsFollowTheFontAndTheText) {
  // Measured before the size changes, so the later comparisons show that the canvas uses the new
  // font rather than an earlier result.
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
  // Starts without an owner, so the owner found afterwards can come from the assignment alone.
  TCanvas copy(nullptr);
  copy = form.Canvas;
  EXPECT_EQ(copy.Owner, &form);
  EXPECT_EQ(copy.Brush.Color, kRed);
  EXPECT_EQ(copy.Pen.Width, 3);
  EXPECT_EQ(copy.Font.Size, 14);
  // Equal attributes but separate handles: changing or destroying one canvas must not delete a
  // brush, pen or font that the other still uses.
  EXPECT_NE(copy.Brush.Handle, form.Canvas.Brush.Handle);
  EXPECT_NE(copy.Pen.Handle, form.Canvas.Pen.Handle);
  EXPECT_NE(copy.Font.Handle, form.Canvas.Font.Handle);
}

}  // namespace
}  // namespace quenkar
