/*
 * Draws on a window by borrowing its device context for each operation. Lock gets the context,
 * selects the canvas's font, brush and pen and remembers what they displaced; Unlock puts the old
 * objects back and releases the context. When Lock fails, the drawing calls draw nothing and the
 * measuring calls return 0. There is one set of saved fields, so each successful Lock needs its
 * Unlock before the next Lock.
 */
#include "graphics/canvas.h"

#include "graphics/bitmap.h"

#include "window/window.h"

namespace quenkar {

// The brush takes the window colour as it is at construction; a later change of the system colours
// does not reach it.
TCanvas::TCanvas(TWindow* owner)
    : Owner(owner), Pen(PS_SOLID, 0, 1), Brush(BS_SOLID, ::GetSysColor(COLOR_WINDOW), 0) {}

TCanvas& TCanvas::operator=(const TCanvas& source) {
  if (this == &source) return *this;
  Owner = source.Owner;
  DC = source.DC;
  SavedFont = source.SavedFont;
  SavedBrush = source.SavedBrush;
  SavedPen = source.SavedPen;
  SavedMode = source.SavedMode;
  PenPos = source.PenPos;
  Assign(Font, source.Font);
  Assign(Pen, source.Pen);
  Assign(Brush, source.Brush);
  return *this;
}

BOOL Lock(TCanvas& canvas) {
  // Cleared first so that a failed Lock leaves DC null, which turns a following Unlock into a
  // no-op.
  canvas.DC = nullptr;
  // GetDC(NULL) would hand out the whole screen.
  if (!canvas.Owner || !canvas.Owner->Handle) return FALSE;
  canvas.DC = ::GetDC(canvas.Owner->Handle);
  if (!canvas.DC) return FALSE;
  // A GDI object must not be deleted while it is selected, and the setters delete the old handle,
  // so the displaced objects are kept for Unlock to put back.
  canvas.SavedFont = ::SelectObject(canvas.DC, canvas.Font.Handle);
  canvas.SavedBrush = ::SelectObject(canvas.DC, canvas.Brush.Handle);
  canvas.SavedPen = ::SelectObject(canvas.DC, canvas.Pen.Handle);
  canvas.SavedMode = ::SetROP2(canvas.DC, canvas.Pen.Mode);
  return TRUE;
}

void Unlock(TCanvas& canvas) {
  if (!canvas.DC || !canvas.Owner) return;
  // SetROP2 returns 0 on failure, so a zero here means there is no earlier mode to restore.
  if (canvas.SavedMode) ::SetROP2(canvas.DC, canvas.SavedMode);
  ::SelectObject(canvas.DC, canvas.SavedFont);
  ::SelectObject(canvas.DC, canvas.SavedBrush);
  ::SelectObject(canvas.DC, canvas.SavedPen);
  ::ReleaseDC(canvas.Owner->Handle, canvas.DC);
  canvas.DC = nullptr;
}

void MoveTo(TCanvas& canvas, std::int32_t x, std::int32_t y) {
  canvas.PenPos = POINT{x, y};
}

void LineTo(TCanvas& canvas, std::int32_t x, std::int32_t y) {
  // The context is fetched anew for each call, so its current position cannot be relied on and
  // PenPos supplies the start.
  if (Lock(canvas)) {
    ::MoveToEx(canvas.DC, canvas.PenPos.x, canvas.PenPos.y, nullptr);
    ::LineTo(canvas.DC, x, y);
    Unlock(canvas);
  }
  // Moves even when nothing was drawn, so chained calls keep their geometry.
  canvas.PenPos = POINT{x, y};
}

void Line(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (Lock(canvas)) {
    ::MoveToEx(canvas.DC, x1, y1, nullptr);
    ::LineTo(canvas.DC, x2, y2);
    Unlock(canvas);
  }
  canvas.PenPos = POINT{x2, y2};
}

// GDI leaves out the right and bottom edges: with a one-pixel pen, 0, 0, 10, 10 covers pixels 0 to
// 9 each way.
void Rectangle(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  if (!Lock(canvas)) return;
  ::Rectangle(canvas.DC, left, top, right, bottom);
  Unlock(canvas);
}

void Rectangle(TCanvas& canvas, const RECT& rect) {
  Rectangle(canvas, rect.left, rect.top, rect.right, rect.bottom);
}

void RoundRect(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom, std::int32_t width, std::int32_t height) {
  if (!Lock(canvas)) return;
  ::RoundRect(canvas.DC, left, top, right, bottom, width, height);
  Unlock(canvas);
}

void RoundRect(TCanvas& canvas, const RECT& rect, std::int32_t width, std::int32_t height) {
  RoundRect(canvas, rect.left, rect.top, rect.right, rect.bottom, width, height);
}

void Ellipse(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom) {
  if (!Lock(canvas)) return;
  ::Ellipse(canvas.DC, left, top, right, bottom);
  Unlock(canvas);
}

void Ellipse(TCanvas& canvas, const RECT& rect) {
  Ellipse(canvas, rect.left, rect.top, rect.right, rect.bottom);
}

void TextOut(TCanvas& canvas, std::int32_t x, std::int32_t y, const std::string& text,
             std::int32_t backColor) {
  if (!Lock(canvas)) return;
  // Other values go to SetBkColor unconverted, so a system colour must pass through ColorToRGB
  // first.
  const bool transparent = backColor == -1;
  if (transparent) {
    ::SetBkMode(canvas.DC, TRANSPARENT);
  } else {
    ::SetBkColor(canvas.DC, static_cast<COLORREF>(backColor));
  }
  ::SetTextColor(canvas.DC, canvas.Font.Color);
  ::TextOutA(canvas.DC, x, y, text.data(), static_cast<int>(text.size()));
  if (transparent) ::SetBkMode(canvas.DC, OPAQUE);
  Unlock(canvas);
}

// The text is ignored: the height is that of the selected font, so an empty string gives the same
// result.
std::int32_t TextHeight(TCanvas& canvas, const std::string&) {
  if (!Lock(canvas)) return 0;
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(canvas.DC, &metrics);
  Unlock(canvas);
  return metrics.tmHeight;
}

// Measures the text itself, not the font's widest character.
std::int32_t TextWidth(TCanvas& canvas, const std::string& text) {
  if (!Lock(canvas)) return 0;
  SIZE extent{};
  ::GetTextExtentPoint32A(canvas.DC, text.data(), static_cast<int>(text.size()), &extent);
  Unlock(canvas);
  return extent.cx;
}

void FillRect(TCanvas& canvas, const RECT& rect) {
  if (!Lock(canvas)) return;
  ::FillRect(canvas.DC, &rect, canvas.Brush.Handle);
  Unlock(canvas);
}

void Draw(TCanvas& canvas, std::int32_t x, std::int32_t y, const TBitmap& bitmap) {
  if (!Lock(canvas)) return;
  // The argument order picks the bitmap's own overload, which draws into the locked context.
  Draw(bitmap, canvas.DC, x, y);
  Unlock(canvas);
}

void DrawTransparent(TCanvas& canvas, std::int32_t x, std::int32_t y, TBitmap& bitmap) {
  if (!Lock(canvas)) return;
  DrawTransparent(bitmap, canvas.DC, x, y);
  Unlock(canvas);
}

}  // namespace quenkar
