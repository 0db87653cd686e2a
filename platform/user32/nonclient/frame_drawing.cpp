/*
 * Paints a window's frame from a FrameLook, working inwards from the border to the caption, the
 * menu strip and the client edge. Sizes and states come from the look, so the caller must fill it
 * in first; colours come from the system, and the menu is found by its handle. CaptionButtonRect
 * is the one layout for the buttons, used both to draw them and to end the title before them. The
 * two public drawing functions save and restore the DC, so the helpers can change text colour and
 * background mode freely.
 */
#include "platform/user32/nonclient/frame_drawing.h"

#include "platform/core/geometry.h"
#include "platform/user32/controls/classic_look.h"
#include "platform/user32/menus/menu_drawing.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// In pixels, and the same whatever captionHeight is.
constexpr int kButtonWidth = 16, kButtonHeight = 14;

// The caption band without the line under it.
RECT CaptionRect(const FrameLook& look) {
  // With a border of 4 and a captionHeight of 19 the band covers rows 4 to 21, and row 22 is left
  // for the line.
  const int top = look.window.top + look.borderSize.cy;
  return {look.window.left + look.borderSize.cx, top, look.window.right - look.borderSize.cx,
          top + look.captionHeight - 1};
}

// Blends the three 8-bit channels separately, in signed numbers so that a channel can fall as well
// as rise: from 200 to 100 at step 1 of 4 gives 200 - 25 = 175. Step 0 gives a, the last step
// gives b, and steps must not be 0.
COLORREF Mix(COLORREF a, COLORREF b, int step, int steps) {
  const auto channel = [&](int shift) {
    const int from = int((a >> shift) & 0xFF), to = int((b >> shift) & 0xFF);
    return COLORREF(from + (to - from) * step / steps) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

// Left to right from the caption colour to its gradient partner, one brush per run of columns.
void FillGradient(HDC hdc, const RECT& r, COLORREF from, COLORREF to) {
  const int width = r.right - r.left;
  int start = 0;
  COLORREF current = from;
  for (int x = 1; x <= width; ++x) {
    // The last column gets the partner colour exactly. One step beyond it, ~current is sure to
    // differ from current, which makes the loop paint the final run.
    const COLORREF next = x < width ? Mix(from, to, x, width > 1 ? width - 1 : 1) : ~current;
    if (next == current) continue;
    HBRUSH brush = CreateSolidBrush(current);
    // The right edge is exclusive, so the run ends at the column before x, where the new colour
    // starts.
    const RECT run{r.left + start, r.top, r.left + x, r.bottom};
    FillRect(hdc, &run, brush);
    DeleteObject(brush);
    start = x;
    current = next;
  }
}

void DrawBorder(HDC hdc, const FrameLook& look) {
  RECT r = look.window;
  switch (look.border) {
    case FrameLook::Border::None:
      return;
    case FrameLook::Border::Thin:
      DrawFrameLines(hdc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
      return;
    case FrameLook::Border::Dialog:
    case FrameLook::Border::Sizing: {
      DrawRaisedEdge(hdc, r);
      const int fill = look.border == FrameLook::Border::Dialog
                           ? COLOR_3DFACE
                           : (look.active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
      // The raised edge stands for the first two pixels; the rest is filled one line at a time. A
      // 4 x 4 border takes two more lines, a 2 x 2 border none.
      for (int i = 2; i < look.borderSize.cx && i < look.borderSize.cy; ++i)
        DrawFrameLines(hdc, r, fill, fill);
      return;
    }
  }
}

// Glyphs as rows of '#' on a 9 x 9 grid, drawn from the glyph's top-left corner.
const char* const kCloseGlyph[] = {"##....##", ".##..##.", "..####..", "...##...",
                                   "..####..", ".##..##.", "##....##"};
// The blank rows push the bar down to rows 6 and 7, near the bottom of the button.
const char* const kMinimizeGlyph[] = {"......", "......", "......", "......",
                                      "......", "......", "######", "######"};
const char* const kMaximizeGlyph[] = {"#########", "#########", "#.......#",
                                      "#.......#", "#.......#", "#.......#",
                                      "#.......#", "#.......#", "#########"};
const char* const kRestoreGlyph[] = {"..######", "..######", "..#....#", "######.#", "######.#",
                                     "#....###", "#....#..", "#....#..", "######.."};

// N comes from the array and each row ends at its terminator, so glyphs may differ in height and
// width. Blank cells are not painted and the button face shows through.
template <std::size_t N>
void DrawGlyph(HDC hdc, const char* const (&rows)[N], int x, int y, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  for (std::size_t j = 0; j < N; ++j)
    for (int i = 0; rows[j][i]; ++i)
      if (rows[j][i] == '#') {
        const RECT dot{x + i, y + int(j), x + i + 1, y + int(j) + 1};
        FillRect(hdc, &dot, brush);
      }
  DeleteObject(brush);
}

void DrawCaptionButton(HDC hdc, const FrameLook& look, CaptionButton button, bool enabled) {
  RECT r = CaptionButtonRect(look, button);
  if (IsEmpty(r)) return;
  const bool pressed = look.pressed == button;
  // Dark lines at the top left and light ones at the bottom right make the button look sunken; the
  // other way round it looks raised.
  if (pressed) {
    DrawFrameLines(hdc, r, COLOR_3DDKSHADOW, COLOR_3DHIGHLIGHT);
    DrawFrameLines(hdc, r, COLOR_3DSHADOW, COLOR_3DLIGHT);
  } else {
    DrawFrameLines(hdc, r, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW);
    DrawFrameLines(hdc, r, COLOR_3DLIGHT, COLOR_3DSHADOW);
  }
  FillSysColor(hdc, r, COLOR_3DFACE);
  // Worked out again so that the glyph offsets count from the button's outer corner, whatever the
  // line drawing did to r.
  const RECT box = CaptionButtonRect(look, button);
  // The glyph of a pressed button moves one pixel right and down with it.
  const int shift = pressed ? 1 : 0;
  const auto glyph = [&](int dx, int dy, COLORREF color) {
    const int x = box.left + dx + shift, y = box.top + dy + shift;
    switch (button) {
      case CaptionButton::Close:
        DrawGlyph(hdc, kCloseGlyph, x + 4, y + 3, color);
        break;
      case CaptionButton::Minimize:
        if (look.minimized)
          DrawGlyph(hdc, kRestoreGlyph, x + 3, y + 2, color);
        else
          DrawGlyph(hdc, kMinimizeGlyph, x + 4, y + 3, color);
        break;
      case CaptionButton::Maximize:
        if (look.maximized)
          DrawGlyph(hdc, kRestoreGlyph, x + 3, y + 2, color);
        else
          DrawGlyph(hdc, kMaximizeGlyph, x + 3, y + 2, color);
        break;
      case CaptionButton::None:
        break;
    }
  };
  if (enabled) {
    glyph(0, 0, GetSysColor(COLOR_BTNTEXT));
  } else {
    // The light copy goes first, one pixel right and down, and the dark one over it. In the other
    // order the highlight would cover parts of the shadow-coloured glyph.
    glyph(1, 1, GetSysColor(COLOR_3DHIGHLIGHT));
    glyph(0, 0, GetSysColor(COLOR_3DSHADOW));
  }
}

// Takes the default GUI font's description and changes only the weight; the stock font itself is
// untouched. The caller deletes the result.
HFONT CreateCaptionFont() {
  LOGFONTA font{};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&font);
}

void DrawCaption(HDC hdc, const FrameLook& look) {
  const RECT caption = CaptionRect(look);
  if (caption.right <= caption.left) return;
  FillGradient(
      hdc, caption, GetSysColor(look.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
      GetSysColor(look.active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
  // This is the row that CaptionRect leaves out of the band.
  FillSysColor(hdc, {caption.left, caption.bottom, caption.right, caption.bottom + 1},
               COLOR_3DFACE);
  int textLeft = caption.left + 2;
  if (look.icon) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    const int top = caption.top + ((caption.bottom - caption.top) - size) / 2;
    DrawIconEx(hdc, caption.left + 2, top, look.icon, size, size, 0, nullptr, DI_NORMAL);
    textLeft += size + 2;
  }
  int textRight = caption.right - 2;
  for (CaptionButton b : {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close}) {
    const RECT r = CaptionButtonRect(look, b);
    // The title stops two pixels before the leftmost button shown. Buttons without a place have an
    // empty rectangle and take no room from it.
    if (!IsEmpty(r) && r.left - 2 < textRight) textRight = r.left - 2;
  }
  if (!look.title.empty() && textRight > textLeft) {
    HFONT font = CreateCaptionFont();
    HGDIOBJ old = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(look.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text{textLeft, caption.top, textRight, caption.bottom};
    DrawTextA(hdc, look.title.c_str(), int(look.title.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The font must leave the DC before it is deleted, as GDI does not delete a font that is still
    // selected.
    SelectObject(hdc, old);
    DeleteObject(font);
  }
  DrawCaptionButton(hdc, look, CaptionButton::Minimize, look.minimizeEnabled);
  DrawCaptionButton(hdc, look, CaptionButton::Maximize, look.maximizeEnabled);
  DrawCaptionButton(hdc, look, CaptionButton::Close, look.closeEnabled);
}

void DrawMenuStrip(HDC hdc, const FrameLook& look) {
  const int top = look.window.top + look.borderSize.cy + (look.caption ? look.captionHeight : 0);
  const RECT band{look.window.left + look.borderSize.cx, top,
                  look.window.right - look.borderSize.cx, top + look.menuHeight};
  const Menu* bar = FindMenuObject(look.menu);
  // When the handle no longer leads to a menu, the strip is still filled, so no old pixels remain
  // in it.
  if (!bar) {
    FillSysColor(hdc, band, COLOR_MENU);
    return;
  }
  DrawMenuBar(hdc, *bar, band, look.menuSelected, look.menuHighlight);
}

}  // namespace

RECT CaptionButtonRect(const FrameLook& look, CaptionButton button) {
  if (!look.caption) return {0, 0, 0, 0};
  const RECT caption = CaptionRect(look);
  const int top = caption.top + 2;
  // Buttons are placed from the right. With caption.right at 196, Close starts at 178 and Maximize
  // at 160; Minimize starts at 144, touching Maximize, or at 160 when there is no Maximize button.
  const int closeLeft = caption.right - 2 - kButtonWidth;
  int left = 0;
  switch (button) {
    case CaptionButton::Close:
      if (!look.closeButton) return {0, 0, 0, 0};
      left = closeLeft;
      break;
    case CaptionButton::Maximize:
      if (!look.maximizeButton) return {0, 0, 0, 0};
      left = closeLeft - 2 - kButtonWidth;
      break;
    case CaptionButton::Minimize:
      if (!look.minimizeButton) return {0, 0, 0, 0};
      left = closeLeft - 2 - kButtonWidth - (look.maximizeButton ? kButtonWidth : 0);
      break;
    case CaptionButton::None:
      return {0, 0, 0, 0};
  }
  // A button that would begin left of the caption gets no place at all, so a narrow window loses
  // its leftmost buttons first.
  if (left < caption.left) return {0, 0, 0, 0};
  return {left, top, left + kButtonWidth, top + kButtonHeight};
}

void DrawFrameMenuBar(HDC hdc, const FrameLook& look) {
  if (!look.menu || look.menuHeight <= 0) return;
  const int saved = SaveDC(hdc);
  DrawMenuStrip(hdc, look);
  RestoreDC(hdc, saved);
}

void DrawFrame(HDC hdc, const FrameLook& look) {
  const int saved = SaveDC(hdc);
  DrawBorder(hdc, look);
  if (look.caption) DrawCaption(hdc, look);
  if (look.menu && look.menuHeight > 0) DrawMenuStrip(hdc, look);
  if (look.clientEdge) {
    // The edge lies in the two pixels just outside the client area, so that area must already
    // leave room for it.
    RECT edge{look.client.left - 2, look.client.top - 2, look.client.right + 2,
              look.client.bottom + 2};
    DrawSunkenEdge(hdc, edge);
  }
  RestoreDC(hdc, saved);
}

}  // namespace quenkar::layer
