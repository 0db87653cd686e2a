// Menus and input: a left click drops a square where it happened, in the colour the Colour menu
// (or the R and B keys) picked; Backspace takes the last square back, and the context menu's
// Clear removes them all.
#include <cstdint>
#include <vector>

#include "application/application.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "graphics/pen.h"
#include "menus/main_menu.h"
#include "menus/menu_item.h"
#include "menus/popup_menu.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

using namespace quenkar;

namespace {

const ATOM kFormClass = RegisterFormClass(kFormClassName);

constexpr COLORREF kRed = RGB(0xE0, 0x30, 0x30);
constexpr COLORREF kBlue = RGB(0x30, 0x50, 0xE0);
constexpr std::int32_t kHalfSquare = 10;

// Each item that can be chosen has a command identifier of its own: it is how the form finds
// the item whose OnClick to call.
enum Command : std::int32_t { kCommandRed = 1, kCommandBlue, kCommandClear };

struct Square {
  POINT centre;
  COLORREF color;
};

// Everything the program draws: the form's OnPaint reads it, the handlers change it and ask for
// a repaint.
struct Drawing {
  TForm form;
  COLORREF color = kRed;
  std::vector<Square> squares;
  // The records of the menus live as long as the form; the menus only refer to them.
  TMenuItem colorMenu, red, blue;
  TMenuItem clear;
};

void Paint(Drawing& drawing) {
  TCanvas& canvas = drawing.form.Canvas;
  SetColor(canvas.Brush, RGB(0xFF, 0xFF, 0xFF));
  FillRect(canvas, RECT{0, 0, ClientWidth(drawing.form), ClientHeight(drawing.form)});
  for (const Square& square : drawing.squares) {
    SetColor(canvas.Pen, square.color);
    SetColor(canvas.Brush, square.color);
    Rectangle(canvas, square.centre.x - kHalfSquare, square.centre.y - kHalfSquare,
              square.centre.x + kHalfSquare, square.centre.y + kHalfSquare);
  }
}

void PickColor(Drawing& drawing, COLORREF color) {
  drawing.color = color;
  SetRadioCheck(color == kRed ? drawing.red : drawing.blue, TRUE);
}

void ClearSquares(Drawing& drawing) {
  drawing.squares.clear();
  Invalidate(drawing.form);
}

// Items are set up before they are added: a caption, a command identifier, what a click does.
void MakeItem(TMenuItem& item, const char* caption, std::int32_t command,
              std::function<void(TMenuItem&)> onClick) {
  SetCaption(item, caption);
  item.CommandId = command;
  item.OnClick = std::move(onClick);
}

// The menu bar's Colour drop-down, and the context menu that a right click opens.
void BuildMenus(Drawing& drawing) {
  SetCaption(drawing.colorMenu, "&Colour");
  Add(drawing.form.Menu, drawing.colorMenu);  // a top-level item of the bar opens a drop-down
  MakeItem(drawing.red, "&Red", kCommandRed, [&](TMenuItem&) { PickColor(drawing, kRed); });
  MakeItem(drawing.blue, "&Blue", kCommandBlue, [&](TMenuItem&) { PickColor(drawing, kBlue); });
  Add(drawing.colorMenu, drawing.red);
  Add(drawing.colorMenu, drawing.blue);
  PickColor(drawing, kRed);

  MakeItem(drawing.clear, "&Clear", kCommandClear, [&](TMenuItem&) { ClearSquares(drawing); });
  Add(drawing.form.PopupMenu, drawing.clear);
}

void ConnectInput(Drawing& drawing) {
  TForm& form = drawing.form;
  form.OnPaint = [&](TForm&, HDC) { Paint(drawing); };
  form.OnMouseDown = [&](TForm&, std::int32_t button, std::int32_t x, std::int32_t y, UINT) {
    if (button != kMouseLeft) return;  // the right button opened the context menu
    drawing.squares.push_back({POINT{x, y}, drawing.color});
    Invalidate(form);
  };
  form.OnKeyDown = [&](TForm&, std::uint16_t key, UINT) {
    if (key != VK_BACK || drawing.squares.empty()) return;
    drawing.squares.pop_back();
    Invalidate(form);
  };
  form.OnKeyPress = [&](TForm&, std::uint8_t character) {
    if (character == 'r' || character == 'R') PickColor(drawing, kRed);
    if (character == 'b' || character == 'B') PickColor(drawing, kBlue);
  };
  form.OnClose = [](TForm&, std::int32_t&) { ::PostQuitMessage(0); };
}

}  // namespace

int main() {
  Drawing drawing;
  TForm& form = drawing.form;
  SetCaption(form, "Menus and input");
  SetWidth(form, 360);
  SetHeight(form, 260);
  SetPosition(form, kPositionCenter);
  ConnectInput(drawing);
  SetParent(form, nullptr);  // creates the window; the form's menus get it too
  BuildMenus(drawing);
  SetVisible(form, TRUE);
  return Run(Application);
}
