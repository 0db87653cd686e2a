// Rectangle, Ellipse, RoundRect and Polygon: outlines, insides, PS_NULL, wide pens, brushes.
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Draws closed shapes and brush fills on small canvases and checks which pixels become outline,
// inside or stay untouched. The Shapes fixture keeps a red pen and a blue brush selected on a
// green canvas and turns it into text, so most tests draw once and compare pictures. Tests that
// need another pen select it, draw, and put the fixture's or a stock pen back before deleting
// theirs. Ellipses and round rectangles are instead checked by CheckConic against rules that hold
// for many sizes, and hatch and pattern brushes by sampling or pictures on canvases of their own.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// A canvas with a red pen and a blue brush; pictures show 'o' outline, '#' inside.
class Shapes : public ::testing::Test {
 protected:
  // Green differs from both pen and brush, so an untouched pixel cannot pass for a painted one.
  Shapes() : canvas_(8, 6, RGB(0, 255, 0)) {
    pen_ = CreatePen(PS_SOLID, 1, kRed);
    brush_ = CreateSolidBrush(kBlue);
    SelectObject(canvas_.dc(), pen_);
    SelectObject(canvas_.dc(), brush_);
  }
  // The stock objects replace the pen and brush first, since GDI does not delete objects still
  // selected. canvas_ is destroyed only after this body, so its DC is still usable here.
  ~Shapes() override {
    SelectObject(canvas_.dc(), GetStockObject(BLACK_PEN));
    SelectObject(canvas_.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Any colour other than red and blue becomes '.', so a white dash gap looks like an
        // untouched pixel and has to be read with At.
        const COLORREF c = canvas_.At(x, y);
        out += c == kRed ? 'o' : c == kBlue ? '#' : '.';
      }
      out += '\n';
    }
    return out;
  }
  MemoryCanvas canvas_;
  HPEN pen_;
  HBRUSH brush_;
};

TEST_F(Shapes, RectangleOutlinesTheBoxAndFillsInside) {
  // The right and bottom edges are exclusive: the box covers columns 1 to 5 and rows 1 to 4.
  EXPECT_TRUE(Rectangle(canvas_.dc(), 1, 1, 6, 5));
  EXPECT_EQ(Picture(),
            "........\n"
            ".ooooo..\n"
            ".o###o..\n"
            ".o###o..\n"
            ".ooooo..\n"
            "........\n");
}

TEST_F(Shapes, RectangleNormalisesAndHandlesTinyBoxes) {
  Rectangle(canvas_.dc(), 6, 5, 1, 1);  // swapped corners
  const std::string swapped = Picture();
  // Without repainting, the second rectangle would land on the first and the comparison could not
  // fail.
  canvas_.Fill(RGB(0, 255, 0));
  Rectangle(canvas_.dc(), 1, 1, 6, 5);
  EXPECT_EQ(Picture(), swapped);
  canvas_.Fill(RGB(0, 255, 0));
  // A 1 x 1 box is a single outline pixel and a 2 x 2 box is all outline, with no room for the
  // brush.
  Rectangle(canvas_.dc(), 0, 0, 1, 1);
  Rectangle(canvas_.dc(), 2, 0, 4, 2);
  Rectangle(canvas_.dc(), 5, 0, 5, 3);  // empty: nothing
  // A picture row is 8 characters and a newline, so 18 characters are the first two rows.
  EXPECT_EQ(Picture().substr(0, 18), "o.oo....\n..oo....\n");
}

TEST_F(Shapes, NullPenShapesAreOnePixelSmaller) {
  SelectObject(canvas_.dc(), GetStockObject(NULL_PEN));
  // With a pen this box would cover columns 1 to 4 and rows 1 to 3; without one the fill stops at
  // column 3 and row 2.
  Rectangle(canvas_.dc(), 1, 1, 5, 4);
  EXPECT_EQ(Picture(),
            "........\n"
            ".###....\n"
            ".###....\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST_F(Shapes, NullBrushLeavesTheInside) {
  SelectObject(canvas_.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(canvas_.dc(), 0, 0, 4, 3);
  EXPECT_EQ(Picture().substr(0, 27), "oooo....\no..o....\noooo....\n");
}

TEST_F(Shapes, WidePenRectangleAndInsideFrame) {
  HPEN wide = CreatePen(PS_SOLID, 3, kRed);
  SelectObject(canvas_.dc(), wide);
  // The outline path runs from (2, 2) to (5, 4). One more pixel on each side puts the band's outer
  // corners at (1, 1) and (6, 5).
  Rectangle(canvas_.dc(), 2, 2, 6, 5);  // band of 3 centred on the outline path
  EXPECT_EQ(canvas_.At(1, 1), kRed);
  EXPECT_EQ(canvas_.At(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(canvas_.At(6, 5), kRed);
  EXPECT_EQ(canvas_.At(7, 5), RGB(0, 255, 0));
  SelectObject(canvas_.dc(), pen_);
  DeleteObject(wide);

  canvas_.Fill(RGB(0, 255, 0));
  HPEN frame = CreatePen(PS_INSIDEFRAME, 2, kRed);
  SelectObject(canvas_.dc(), frame);
  // An inside-frame pen grows inward only: the box keeps columns 1 to 6 and rows 0 to 5, and two
  // pixels on each side leave a 2 x 2 inside.
  Rectangle(canvas_.dc(), 1, 0, 7, 6);
  EXPECT_EQ(Picture(),
            ".oooooo.\n"
            ".oooooo.\n"
            ".oo##oo.\n"
            ".oo##oo.\n"
            ".oooooo.\n"
            ".oooooo.\n");
  SelectObject(canvas_.dc(), pen_);
  DeleteObject(frame);
}

TEST_F(Shapes, DashedRectangleOutline) {
  HPEN dots = CreatePen(PS_DOT, 1, kRed);
  SelectObject(canvas_.dc(), dots);
  // White is neither the canvas, pen nor brush colour, so a gap filled with the background can be
  // told from one left alone.
  SetBkColor(canvas_.dc(), kWhite);
  Rectangle(canvas_.dc(), 0, 0, 8, 6);
  EXPECT_EQ(canvas_.At(0, 0), kRed);
  EXPECT_EQ(canvas_.At(3, 0), kWhite);  // a gap, in the background colour
  EXPECT_EQ(canvas_.At(3, 3), kBlue);
  SelectObject(canvas_.dc(), pen_);
  DeleteObject(dots);
}

// Invariants of conic shapes for a range of box sizes.
void CheckConic(const MemoryCanvas& canvas, RECT box, bool ellipse) {
  // The box is half-open, and the loops assume a 24 x 24 canvas that was green before the shape
  // was drawn.
  const int w = box.right - box.left, h = box.bottom - box.top;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const COLORREF c = canvas.At(x, y);
      const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      if (!inside) {
        // ASSERT leaves this function at the first wrong pixel, which keeps one bad shape from
        // printing hundreds of failures; the caller goes on.
        ASSERT_EQ(c, RGB(0, 255, 0)) << w << "x" << h << " at " << x << "," << y;
        continue;
      }
      // Symmetric about both centre lines.
      ASSERT_EQ(c, canvas.At(box.left + box.right - 1 - x, y)) << w << "x" << h;
      // The 1 is there because bottom is exclusive: with top 1 and bottom 6, row 1 pairs with 1 +
      // 6 - 1 - 1 = 5.
      ASSERT_EQ(c, canvas.At(x, box.top + box.bottom - 1 - y)) << w << "x" << h;
    }
  }
  // For an even size this picks the left or upper of the two middle pixels. The outline has to
  // touch all four sides of the box there.
  const int midX = box.left + (w - 1) / 2, midY = box.top + (h - 1) / 2;
  EXPECT_EQ(canvas.At(midX, box.top), kRed) << w << "x" << h;
  EXPECT_EQ(canvas.At(midX, box.bottom - 1), kRed) << w << "x" << h;
  EXPECT_EQ(canvas.At(box.left, midY), kRed) << w << "x" << h;
  EXPECT_EQ(canvas.At(box.right - 1, midY), kRed) << w << "x" << h;
  // Below 3 pixels in either direction the outline takes up the whole box and no brush pixel is
  // left.
  if (w >= 3 && h >= 3) {
    EXPECT_EQ(canvas.At(midX, midY), kBlue) << w << "x" << h;
  }
  // From 4 x 4 on an ellipse leaves its box corners unpainted. Round rectangles pass false and
  // skip this check.
  if (ellipse && w >= 4 && h >= 4) {
    EXPECT_EQ(canvas.At(box.left, box.top), RGB(0, 255, 0)) << w << "x" << h;
    EXPECT_EQ(canvas.At(box.right - 1, box.bottom - 1), RGB(0, 255, 0)) << w << "x" << h;
  }
}

TEST(Conics, EllipsesStayInTheirBoxAndAreSymmetric) {
  // Widths 1 to 19 in steps of 3 and heights 1 to 17 in steps of 4 mix odd and even widths. The
  // largest box ends at column 21 and row 18, leaving a margin that reveals stray pixels.
  for (int w = 1; w <= 20; w += 3) {
    for (int h = 1; h <= 20; h += 4) {
      MemoryCanvas canvas(24, 24, RGB(0, 255, 0));
      HPEN pen = CreatePen(PS_SOLID, 1, kRed);
      HBRUSH brush = CreateSolidBrush(kBlue);
      SelectObject(canvas.dc(), pen);
      SelectObject(canvas.dc(), brush);
      const RECT box{2, 1, 2 + w, 1 + h};
      EXPECT_TRUE(Ellipse(canvas.dc(), box.left, box.top, box.right, box.bottom));
      CheckConic(canvas, box, true);
      canvas.Fill(RGB(0, 255, 0));
      EXPECT_TRUE(RoundRect(canvas.dc(), box.left, box.top, box.right, box.bottom, 6, 5));
      CheckConic(canvas, box, false);
      SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
      SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
      DeleteObject(pen);
      DeleteObject(brush);
    }
  }
}

TEST_F(Shapes, RoundRectWithoutCornersIsARectangleAndWithFullCornersAnEllipse) {
  // One zero corner dimension is enough to make the corners square, even though the other is 3.
  RoundRect(canvas_.dc(), 1, 1, 6, 5, 0, 3);
  const std::string square = Picture();
  canvas_.Fill(RGB(0, 255, 0));
  Rectangle(canvas_.dc(), 1, 1, 6, 5);
  EXPECT_EQ(Picture(), square);
  canvas_.Fill(RGB(0, 255, 0));
  // Corners larger than the box are limited to its size, which leaves only the four arcs of an
  // ellipse.
  RoundRect(canvas_.dc(), 0, 0, 8, 6, 100, 100);
  const std::string round = Picture();
  canvas_.Fill(RGB(0, 255, 0));
  Ellipse(canvas_.dc(), 0, 0, 8, 6);
  EXPECT_EQ(Picture(), round);
}

TEST_F(Shapes, EllipseWithAWidePenKeepsItsBrushInside) {
  HPEN wide = CreatePen(PS_INSIDEFRAME, 2, kRed);
  SelectObject(canvas_.dc(), wide);
  Ellipse(canvas_.dc(), 0, 0, 8, 6);
  // Down column 3 the two-pixel frame takes rows 0 and 1, and the brush begins at row 2.
  EXPECT_EQ(canvas_.At(3, 0), kRed);
  EXPECT_EQ(canvas_.At(3, 1), kRed);
  EXPECT_EQ(canvas_.At(3, 2), kBlue);
  EXPECT_EQ(canvas_.At(0, 0), RGB(0, 255, 0));
  SelectObject(canvas_.dc(), pen_);
  DeleteObject(wide);
}

TEST_F(Shapes, PolygonFillsThenOutlines) {
  // The last point is joined to the first. Unlike a rectangle's right and bottom, the vertices lie
  // on the outline, so (5, 4) is itself drawn.
  const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  EXPECT_TRUE(Polygon(canvas_.dc(), square, 4));
  EXPECT_EQ(Picture(),
            "........\n"
            ".ooooo..\n"
            ".o###o..\n"
            ".o###o..\n"
            ".ooooo..\n"
            "........\n");
  EXPECT_FALSE(Polygon(canvas_.dc(), square, 1));
}

TEST_F(Shapes, PolygonFillModes) {
  SelectObject(canvas_.dc(), GetStockObject(NULL_PEN));
  // Two overlapping squares traced the same way round: even-odd leaves the overlap empty.
  const POINT twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0},
                         {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
  // A new DC fills by the even-odd rule. The path from (0, 0) to (2, 2) and the closing edge back
  // run along the same diagonal in opposite directions, so they cancel out.
  Polygon(canvas_.dc(), twice, 10);
  EXPECT_EQ(canvas_.At(1, 1), kBlue);
  EXPECT_EQ(canvas_.At(3, 3), RGB(0, 255, 0));
  EXPECT_EQ(canvas_.At(5, 5), kBlue);
  canvas_.Fill(RGB(0, 255, 0));
  // Both squares turn the same way, so the overlap has winding number 2, and any value but zero is
  // filled.
  SetPolyFillMode(canvas_.dc(), WINDING);
  Polygon(canvas_.dc(), twice, 10);
  EXPECT_EQ(canvas_.At(3, 3), kBlue);
}

TEST(Brushes, HatchesRepeatEveryEightPixelsWithGapsInTheBackground) {
  // `on` lies on a hatch line and `off` in a gap of the 8 x 8 cell. The forward diagonal passes
  // through x = y, as at (2, 2), the backward one through x + y = 7, as at (2, 5).
  const struct {
    int hatch;
    POINT on, off;
  } cases[] = {
      {HS_HORIZONTAL, {3, 7}, {3, 6}}, {HS_VERTICAL, {7, 3}, {6, 3}},
      {HS_FDIAGONAL, {2, 2}, {3, 2}},  {HS_BDIAGONAL, {2, 5}, {2, 2}},
      {HS_CROSS, {7, 2}, {2, 2}},      {HS_DIAGCROSS, {1, 6}, {1, 2}},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas(16, 16, RGB(0, 0, 255));
    HBRUSH brush = CreateHatchBrush(c.hatch, kRed);
    SetBkColor(canvas.dc(), RGB(0, 255, 0));
    const RECT all{0, 0, 16, 16};
    FillRect(canvas.dc(), &all, brush);
    EXPECT_EQ(canvas.At(c.on.x, c.on.y), kRed) << c.hatch;
    EXPECT_EQ(canvas.At(c.on.x + 8, c.on.y + 8), kRed) << c.hatch;
    EXPECT_EQ(canvas.At(c.off.x, c.off.y), RGB(0, 255, 0)) << c.hatch;
    SetBkMode(canvas.dc(), TRANSPARENT);
    // Repainting removes the green gaps of the opaque fill, which a transparent fill would leave
    // standing.
    canvas.Fill(RGB(0, 0, 255));
    FillRect(canvas.dc(), &all, brush);
    EXPECT_EQ(canvas.At(c.on.x, c.on.y), kRed) << c.hatch;
    EXPECT_EQ(canvas.At(c.off.x, c.off.y), RGB(0, 0, 255)) << c.hatch;
    DeleteObject(brush);
  }
}

TEST(Brushes, MonochromePatternTakesTextAndBackgroundColours) {
  // Rows of a CreateBitmap array are padded to 16 bits, hence the second byte of each, and the
  // highest bit is the leftmost pixel.
  const BYTE bits[] = {0x80, 0, 0x40, 0};  // 2 x 2: 1 0 / 0 1
  HBITMAP pattern = CreateBitmap(2, 2, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  ASSERT_NE(brush, nullptr);
  MemoryCanvas canvas(4, 2);
  // Bits of 0 take the text colour and bits of 1 the background colour, so the 1 at (0, 0) comes
  // out blue.
  SetTextColor(canvas.dc(), kRed);
  SetBkColor(canvas.dc(), kBlue);
  const RECT all{0, 0, 4, 2};
  FillRect(canvas.dc(), &all, brush);
  EXPECT_EQ(canvas.Picture(kBlue), "#.#.\n.#.#\n");
  EXPECT_EQ(canvas.Picture(kRed), ".#.#\n#.#.\n");
  DeleteObject(brush);
  EXPECT_TRUE(DeleteObject(pattern));  // the brush does not own it
}

}  // namespace
}  // namespace quenkar::test_support
