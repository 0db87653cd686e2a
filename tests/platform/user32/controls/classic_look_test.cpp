// The layer's own window decorations and controls, drawn into memory bitmaps.
#include "platform/user32/controls/control_drawing.h"
#include "platform/user32/nonclient/frame_drawing.h"
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

using layer::ButtonLook;
using layer::CaptionButton;
using layer::FrameLook;
using layer::StaticLook;

// A dialog-framed window 200 x 100 with a caption and a close button.
FrameLook DialogLook() {
  // The fields agree with one another: a 3-pixel border puts the client's left at 3, its right at
  // 200 - 3 = 197 and its bottom at 100 - 3 = 97, while its top is 3 + 19 = 22, below border and
  // caption. Change one and the rest, with the pixel positions tested below, must follow.
  FrameLook look;
  look.window = {0, 0, 200, 100};
  look.border = FrameLook::Border::Dialog;
  look.borderSize = {3, 3};
  look.caption = true;
  look.captionHeight = 19;
  look.client = {3, 22, 197, 97};
  look.active = true;
  look.title = "Title";
  look.closeButton = true;
  return look;
}

// The canvas starts in RGB(1, 2, 3), a colour the frame isn't expected to use, so a pixel still
// holding it shows that drawing left it alone. Samples at row 50 cross the side borders well below
// the caption.
TEST(FrameDrawing, DialogFrameCaptionAndCloseButton) {
  MemoryCanvas canvas(200, 100, RGB(1, 2, 3));
  const FrameLook look = DialogLook();
  layer::DrawFrame(canvas.dc(), look);
  // Raised edge then one face-coloured line.
  EXPECT_EQ(canvas.At(0, 50), GetSysColor(COLOR_3DLIGHT));
  // The right side mirrors the left: columns 199, 198 and 2 are the outer line, the second line
  // and the innermost face line of a border 3 wide.
  EXPECT_EQ(canvas.At(199, 50), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(1, 50), GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(canvas.At(198, 50), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(2, 50), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(canvas.At(10, 50), RGB(1, 2, 3));  // the client area is not the frame's
  // Caption: 18 rows from the active colour towards its gradient partner, then a face line.
  EXPECT_EQ(canvas.At(3, 3), GetSysColor(COLOR_ACTIVECAPTION));
  // Rows 3 and 20 hold the same colour in column 3, so the gradient runs across the caption and
  // not down it. Column 196 is the last before the right border.
  EXPECT_EQ(canvas.At(3, 20), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(canvas.At(196, 3), GetSysColor(COLOR_GRADIENTACTIVECAPTION));
  EXPECT_EQ(canvas.At(100, 21), GetSysColor(COLOR_3DFACE));
  const RECT close = layer::CaptionButtonRect(look, CaptionButton::Close);
  // The button keeps 2 pixels clear of the caption's painted area, columns 3 to 196 and rows 3 to
  // 20: top 3 + 2 = 5, right 197 - 2 = 195, bottom 21 - 2 = 19. That leaves it 16 wide and 14
  // high.
  EXPECT_EQ(close, (RECT{179, 5, 195, 19}));
  EXPECT_EQ(canvas.At(close.left, close.top), GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(canvas.At(close.right - 1, close.bottom - 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(close.left + 4, close.top + 3), GetSysColor(COLOR_BTNTEXT));  // the X
  EXPECT_EQ(canvas.At(close.left + 2, close.top + 3), GetSysColor(COLOR_3DFACE));
  // Title text in the caption text colour somewhere near the left.
  int white = 0;
  // A count with a low threshold stands in for exact glyph pixels, so the test doesn't depend on
  // the shapes of the caption font.
  for (int y = 3; y < 21; ++y)
    for (int x = 3; x < 60; ++x) white += canvas.At(x, y) == GetSysColor(COLOR_CAPTIONTEXT);
  EXPECT_GT(white, 10);
  // A button the look doesn't ask for has an empty rectangle, which callers can test before using
  // it.
  EXPECT_TRUE(layer::IsEmpty(layer::CaptionButtonRect(look, CaptionButton::Minimize)));
}

TEST(FrameDrawing, InactiveCaptionAndButtonStates) {
  MemoryCanvas canvas(200, 100);
  FrameLook look = DialogLook();
  look.active = false;
  look.minimizeButton = look.maximizeButton = true;
  look.maximizeEnabled = false;
  // A pressed button swaps its edge colours and shifts its glyph by one pixel right and down: the
  // X probed at (left + 4, top + 3) in the test above is looked for here at (left + 5, top + 4).
  look.pressed = CaptionButton::Close;
  layer::DrawFrame(canvas.dc(), look);
  EXPECT_EQ(canvas.At(3, 3), GetSysColor(COLOR_INACTIVECAPTION));
  const RECT close = layer::CaptionButtonRect(look, CaptionButton::Close);
  EXPECT_EQ(canvas.At(close.left, close.top), GetSysColor(COLOR_3DDKSHADOW));       // sunken
  EXPECT_EQ(canvas.At(close.left + 5, close.top + 4), GetSysColor(COLOR_BTNTEXT));  // moved by 1
  const RECT max = layer::CaptionButtonRect(look, CaptionButton::Maximize);
  const RECT min = layer::CaptionButtonRect(look, CaptionButton::Minimize);
  // Close stands 2 pixels apart from its neighbour, whereas minimize and maximize touch. With
  // close.left at 179, max.right is 177.
  EXPECT_EQ(max.right, close.left - 2);
  EXPECT_EQ(min.right, max.left);
  EXPECT_EQ(canvas.At(max.left + 3, max.top + 2), GetSysColor(COLOR_3DSHADOW));  // disabled
}

TEST(ControlDrawing, PushButtonEdgesDefaultFrameAndFocus) {
  MemoryCanvas canvas(75, 23);
  ButtonLook look;
  look.text = "OK";
  layer::DrawButton(canvas.dc(), {0, 0, 75, 23}, look);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(canvas.At(74, 22), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(73, 21), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(5, 5), GetSysColor(COLOR_3DFACE));
  int ink = 0;
  for (int y = 0; y < 23; ++y)
    for (int x = 20; x < 55; ++x) ink += canvas.At(x, y) != GetSysColor(COLOR_3DFACE);
  EXPECT_GT(ink, 20);  // the label, in the middle

  // The default frame takes the outermost pixel on each side and pushes the button's own edge in
  // by one, so the highlight moves from (0, 0) to (1, 1).
  look.defaultButton = look.focused = true;
  layer::DrawButton(canvas.dc(), {0, 0, 75, 23}, look);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DHIGHLIGHT));
  // The focus rectangle inverts every colour bit of alternate pixels: a face of 0xC0C0C0 would
  // give a dot of 0x3F3F3F. Its neighbour at (5, 4) stays untouched.
  EXPECT_EQ(canvas.At(4, 4), GetSysColor(COLOR_3DFACE) ^ 0x00FFFFFF);  // focus dot
  EXPECT_EQ(canvas.At(5, 4), GetSysColor(COLOR_3DFACE));

  // While pushed, opposite corners have the same shadow colour: a flat line inside the default
  // frame and not a sunken edge.
  look.pushed = true;
  layer::DrawButton(canvas.dc(), {0, 0, 75, 23}, look);
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(73, 21), GetSysColor(COLOR_3DSHADOW));
}

TEST(ControlDrawing, CheckBoxShowsItsMark) {
  MemoryCanvas canvas(80, 17, GetSysColor(COLOR_3DFACE));
  ButtonLook look;
  look.kind = ButtonLook::Kind::CheckBox;
  look.text = "Check";
  layer::DrawButton(canvas.dc(), {0, 0, 80, 17}, look);
  EXPECT_EQ(canvas.At(0, 2), GetSysColor(COLOR_3DSHADOW));
  // With the box's corner at (0, 2), this point lies 6 right and 6 down, inside the box. It is
  // window-coloured while empty and has to lie on the mark once checked.
  EXPECT_EQ(canvas.At(6, 8), GetSysColor(COLOR_WINDOW));
  look.checked = true;
  layer::DrawButton(canvas.dc(), {0, 0, 80, 17}, look);
  EXPECT_EQ(canvas.At(6, 8), GetSysColor(COLOR_WINDOWTEXT));
}

TEST(ControlDrawing, StaticTextAndRectangles) {
  MemoryCanvas canvas(60, 20);
  StaticLook look;
  look.text = "Hello";
  look.background = GetSysColorBrush(COLOR_3DFACE);
  layer::DrawStatic(canvas.dc(), {0, 0, 60, 20}, look);
  EXPECT_EQ(canvas.At(59, 19), GetSysColor(COLOR_3DFACE));
  int ink = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ink += canvas.At(x, y) == RGB(0, 0, 0);
  EXPECT_GT(ink, 5);
  // The text and background brush stay set from the first drawing, yet the middle pixel must keep
  // the refilled colour: this kind draws an outline and neither fills nor writes inside it.
  look.kind = StaticLook::Kind::GrayFrame;
  canvas.Fill(RGB(1, 2, 3));
  layer::DrawStatic(canvas.dc(), {0, 0, 60, 20}, look);
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(30, 10), RGB(1, 2, 3));
}

}  // namespace
}  // namespace quenkar::test_support
