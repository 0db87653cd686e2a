// The drawing surface of a window: a font, a pen and a brush, and drawing operations that each
// take the window's device context for the duration of one call.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/brush.h"
#include "graphics/font.h"
#include "graphics/pen.h"
#include "platform/win32.h"

namespace quenkar {

struct TBitmap;
struct TWindow;

struct TCanvas {
  explicit TCanvas(TWindow* owner);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas& source);

  // The window drawn on; without one, or before it has a window, nothing is drawn.
  TWindow* Owner = nullptr;
  HDC DC = nullptr;  // valid only between Lock and Unlock
  HGDIOBJ SavedFont = nullptr;
  HGDIOBJ SavedBrush = nullptr;
  HGDIOBJ SavedPen = nullptr;
  std::int32_t SavedMode = 0;  // the mix mode the pen's Mode displaced
  POINT PenPos{};              // where the next LineTo starts, kept across operations
  TFont Font;
  TPen Pen;
  TBrush Brush;
};

// Takes the owner window's device context and selects the canvas objects into it. Returns FALSE,
// with DC null, when there is no window to draw on.
BOOL Lock(TCanvas& canvas);
void Unlock(TCanvas& canvas);

void MoveTo(TCanvas& canvas, std::int32_t x, std::int32_t y);
void LineTo(TCanvas& canvas, std::int32_t x, std::int32_t y);
void Line(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void Rectangle(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom);
void Rectangle(TCanvas& canvas, const RECT& rect);
void RoundRect(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom, std::int32_t width, std::int32_t height);
void RoundRect(TCanvas& canvas, const RECT& rect, std::int32_t width, std::int32_t height);
void Ellipse(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom);
void Ellipse(TCanvas& canvas, const RECT& rect);
// backColor -1 leaves the background around the glyphs untouched.
void TextOut(TCanvas& canvas, std::int32_t x, std::int32_t y, const std::string& text,
             std::int32_t backColor);
std::int32_t TextHeight(TCanvas& canvas, const std::string& text);
std::int32_t TextWidth(TCanvas& canvas, const std::string& text);
void FillRect(TCanvas& canvas, const RECT& rect);
// The bitmap at (x, y) in its own size, opaque or through its mask.
void Draw(TCanvas& canvas, std::int32_t x, std::int32_t y, const TBitmap& bitmap);
void DrawTransparent(TCanvas& canvas, std::int32_t x, std::int32_t y, TBitmap& bitmap);

}  // namespace quenkar
