/*
 * Paints the Button and Static controls from a ButtonLook or StaticLook, without looking at a
 * window. DrawButton and DrawStatic save the DC, select the font, branch on the kind and restore
 * the DC at the end. The helpers between them may therefore change colours and background mode
 * freely, but they measure and draw correctly only while that font is selected. Rectangles passed
 * by reference to the edge and frame functions come back smaller, so each step paints inside the
 * one before it.
 */
#include "platform/user32/controls/control_drawing.h"

#include <algorithm>

#include "platform/user32/controls/classic_look.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

// Side of the box or circle in pixels; the label's left edge is derived from it as well.
constexpr int kCheckBoxSize = 13;

RECT Offset(RECT r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Text in the button text colour, or embossed grey when disabled.
void DrawLabel(HDC hdc, const std::string& text, RECT rect, UINT format, bool enabled,
               COLORREF color) {
  // Without transparent mode the second pass would paint its background over the shadow and over
  // whatever lies behind the text.
  SetBkMode(hdc, TRANSPARENT);
  if (!enabled) {
    // The highlight copy goes one pixel right and down and must come first, so that the grey text
    // lies on top of it.
    RECT shadow = Offset(rect, 1, 1);
    SetTextColor(hdc, GetSysColor(COLOR_3DHIGHLIGHT));
    DrawTextA(hdc, text.c_str(), int(text.size()), &shadow, format);
    color = GetSysColor(COLOR_GRAYTEXT);
  }
  SetTextColor(hdc, color);
  DrawTextA(hdc, text.c_str(), int(text.size()), &rect, format);
}

// The text's own rectangle inside `area` with `format`, for focus dots around it.
RECT MeasureLabel(HDC hdc, const std::string& text, const RECT& area, UINT format) {
  RECT measured = area;
  // DT_CALCRECT draws nothing and only resizes `measured`. Just its size is used; the position is
  // worked out below from the format flags.
  DrawTextA(hdc, text.c_str(), int(text.size()), &measured, format | DT_CALCRECT);
  const int w = measured.right - measured.left, h = measured.bottom - measured.top;
  RECT placed{area.left, area.top, area.left + w, area.top + h};
  // In an area 100 wide, a text 40 wide moves right by (100 - 40) / 2 = 30. Without DT_CENTER or
  // DT_VCENTER the rectangle stays at the area's top left.
  if (format & DT_CENTER) placed = Offset(placed, ((area.right - area.left) - w) / 2, 0);
  if (format & DT_VCENTER) placed = Offset(placed, 0, ((area.bottom - area.top) - h) / 2);
  return placed;
}

// Works inwards from the client edge, with `r` shrinking at each frame. A default button of 75 x
// 23 loses three pixels per side when up, leaving a face of 69 x 17, and two per side when pushed,
// leaving 71 x 19.
void DrawPushButton(HDC hdc, const RECT& client, const ButtonLook& look) {
  RECT r = client;
  if (look.defaultButton || look.pushed)
    DrawFrameLines(hdc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  if (look.pushed) {
    DrawFrameLines(hdc, r, COLOR_3DSHADOW, COLOR_3DSHADOW);
  } else {
    DrawFrameLines(hdc, r, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW);
    DrawFrameLines(hdc, r, COLOR_3DLIGHT, COLOR_3DSHADOW);
  }
  FillSysColor(hdc, r, COLOR_3DFACE);
  UINT format = DT_CENTER | (look.multiline ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
  if (look.noPrefix) format |= DT_NOPREFIX;
  // A pushed button's label moves one pixel right and down.
  const int shift = look.pushed ? 1 : 0;
  RECT text = Offset(r, shift, shift);
  // DT_VCENTER works only on single-line text, so wrapped text is measured and its rectangle moved
  // instead: text 26 high in a space of 40 starts 7 pixels lower.
  if (look.multiline) {
    const RECT measured = MeasureLabel(hdc, look.text, text, format);
    text = Offset(text, 0, ((text.bottom - text.top) - (measured.bottom - measured.top)) / 2);
  }
  DrawLabel(hdc, look.text, text, format, look.enabled, GetSysColor(COLOR_BTNTEXT));
  if (look.focused) {
    // Taken from `client` rather than `r`, so the dots stay in place when the frame changes or the
    // label shifts.
    const RECT dots{client.left + 4, client.top + 4, client.right - 4, client.bottom - 4};
    DrawFocusDots(hdc, dots);
  }
}

// The check mark of a check box: a 7 x 7 tick.
void DrawCheckMark(HDC hdc, int x, int y, COLORREF color) {
  // Columns 0..6, each three pixels tall, falling then rising.
  static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
  HBRUSH brush = CreateSolidBrush(color);
  for (int i = 0; i < 7; ++i) {
    // Column 2 is the lowest, covering rows 4 to 6, and column 6 the highest, covering rows 0 to
    // 2; together they fill the 7 x 7 square.
    const RECT column{x + i, y + kTop[i], x + i + 1, y + kTop[i] + 3};
    FillRect(hdc, &column, brush);
  }
  DeleteObject(brush);
}

void DrawCheckOrRadio(HDC hdc, const RECT& client, const ButtonLook& look) {
  // The box is centred vertically: in a client area 20 high it starts (20 - 13) / 2 = 3 pixels
  // down.
  const int top = client.top + ((client.bottom - client.top) - kCheckBoxSize) / 2;
  RECT box{client.left, top, client.left + kCheckBoxSize, top + kCheckBoxSize};
  const bool radio = look.kind == ButtonLook::Kind::RadioButton;
  // The inside turns to the face colour while the button is held down or disabled.
  const int inside = look.pushed || !look.enabled ? COLOR_3DFACE : COLOR_WINDOW;
  if (radio) {
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ oldPen = SelectObject(hdc, shadow);
    HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(inside));
    Ellipse(hdc, box.left, box.top, box.right - 1, box.bottom - 1);
    // The old pen goes back first, because a pen still selected into a DC must not be deleted. The
    // system colour brush is not ours to delete.
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(shadow);
    if (look.checked) {
      const int cx = box.left + 4, cy = box.top + 4;
      HGDIOBJ old = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
      // No outline, so the dot is the brush's fill alone. Stock objects need no deleting.
      HGDIOBJ oldNull = SelectObject(hdc, GetStockObject(NULL_PEN));
      Ellipse(hdc, cx, cy, cx + 5, cy + 5);
      SelectObject(hdc, old);
      SelectObject(hdc, oldNull);
    }
  } else {
    DrawSunkenEdge(hdc, box);
    // The sunken edge took two pixels from each side, leaving 9 x 9 of the 13 x 13 box. The 7 x 7
    // tick placed one pixel in thus has a margin of one all round.
    FillSysColor(hdc, box, look.indeterminate ? COLOR_3DFACE : inside);
    if (look.checked || look.indeterminate)
      DrawCheckMark(
          hdc, box.left + 1, box.top + 1,
          GetSysColor(look.enabled && !look.indeterminate ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  }
  RECT text{client.left + kCheckBoxSize + 4, client.top, client.right, client.bottom};
  UINT format = look.multiline ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  if (look.noPrefix) format |= DT_NOPREFIX;
  DrawLabel(hdc, look.text, text, format, look.enabled, GetSysColor(COLOR_BTNTEXT));
  // Focus shows around the label only, so a box without text gets no dots.
  if (look.focused && !look.text.empty()) {
    RECT dots = MeasureLabel(hdc, look.text, text, format);
    dots = {dots.left - 1, dots.top, dots.right + 1, dots.bottom};
    DrawFocusDots(hdc, dots);
  }
}

void DrawGroupBox(HDC hdc, const RECT& client, const ButtonLook& look) {
  TEXTMETRICA tm{};
  GetTextMetricsA(hdc, &tm);
  // The top line runs through the middle of the caption: with a font 16 high the frame starts 8
  // pixels down.
  const RECT frame{client.left, client.top + tm.tmHeight / 2, client.right, client.bottom};
  DrawEtchedFrame(hdc, frame);
  if (look.text.empty()) return;
  RECT text{client.left + 8, client.top, client.right - 8, client.top + tm.tmHeight};
  const UINT format = DT_SINGLELINE | DT_LEFT | (look.noPrefix ? DT_NOPREFIX : 0);
  RECT measured = MeasureLabel(hdc, look.text, text, format);
  measured = {measured.left - 2, measured.top, measured.right + 2, measured.bottom};
  // Wipes the frame line behind the caption, two pixels wider on each side. It has to come after
  // the frame and before the label.
  FillSysColor(hdc, measured, COLOR_3DFACE);
  DrawLabel(hdc, look.text, text, format, look.enabled, GetSysColor(COLOR_BTNTEXT));
}

// Maps the rectangle and frame kinds to system colours, so the result follows the colour scheme
// and not the literal black, grey or white. The default serves the two white kinds.
int StaticFillColor(StaticLook::Kind kind) {
  switch (kind) {
    case StaticLook::Kind::BlackRect:
    case StaticLook::Kind::BlackFrame:
      return COLOR_3DDKSHADOW;
    case StaticLook::Kind::GrayRect:
    case StaticLook::Kind::GrayFrame:
      return COLOR_3DSHADOW;
    default:
      return COLOR_3DHIGHLIGHT;
  }
}

}  // namespace

void DrawButton(HDC hdc, const RECT& client, const ButtonLook& look) {
  const int saved = SaveDC(hdc);
  SelectObject(hdc, look.font ? HGDIOBJ(look.font) : GetStockObject(DEFAULT_GUI_FONT));
  switch (look.kind) {
    case ButtonLook::Kind::Push:
      DrawPushButton(hdc, client, look);
      break;
    case ButtonLook::Kind::CheckBox:
    case ButtonLook::Kind::RadioButton:
      DrawCheckOrRadio(hdc, client, look);
      break;
    case ButtonLook::Kind::GroupBox:
      DrawGroupBox(hdc, client, look);
      break;
  }
  // Undoes the font, the text colour and the background mode in one step.
  RestoreDC(hdc, saved);
}

void DrawStatic(HDC hdc, const RECT& client, const StaticLook& look) {
  const int saved = SaveDC(hdc);
  SelectObject(hdc, look.font ? HGDIOBJ(look.font) : GetStockObject(DEFAULT_GUI_FONT));
  using Kind = StaticLook::Kind;
  switch (look.kind) {
    case Kind::Text: {
      if (look.background) FillRect(hdc, &client, look.background);
      UINT format = DT_EXPANDTABS;
      format |= look.align == StaticLook::Align::Center  ? DT_CENTER
                : look.align == StaticLook::Align::Right ? DT_RIGHT
                                                         : DT_LEFT;
      format |= look.wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
      // DT_VCENTER takes effect only with DT_SINGLELINE, so that flag is added even when word wrap
      // was asked for.
      if (look.centerVertically) format |= DT_SINGLELINE | DT_VCENTER;
      if (look.noPrefix) format |= DT_NOPREFIX;
      if (look.endEllipsis) format |= DT_END_ELLIPSIS;
      RECT text = client;
      // The colour already in the DC is used, so one set while answering WM_CTLCOLORSTATIC reaches
      // the text.
      const COLORREF color = GetTextColor(hdc);
      DrawLabel(hdc, look.text, text, format, look.enabled, color);
      break;
    }
    case Kind::Icon:
      if (look.background) FillRect(hdc, &client, look.background);
      // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size.
      if (look.icon)
        DrawIconEx(hdc, client.left, client.top, look.icon, 0, 0, 0, nullptr, DI_NORMAL);
      break;
    case Kind::BlackRect:
    case Kind::GrayRect:
    case Kind::WhiteRect:
      FillSysColor(hdc, client, StaticFillColor(look.kind));
      break;
    case Kind::BlackFrame:
    case Kind::GrayFrame:
    case Kind::WhiteFrame: {
      RECT frame = client;
      const int color = StaticFillColor(look.kind);
      DrawFrameLines(hdc, frame, color, color);
      break;
    }
    case Kind::EtchedHorizontal: {
      // A one-pixel frame around a strip two pixels high is just its two rows: shadow above,
      // highlight below.
      RECT line{client.left, client.top, client.right, client.top + 2};
      DrawFrameLines(hdc, line, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
      break;
    }
    case Kind::EtchedVertical: {
      RECT line{client.left, client.top, client.left + 2, client.bottom};
      DrawFrameLines(hdc, line, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
      break;
    }
    case Kind::EtchedFrame:
      DrawEtchedFrame(hdc, client);
      break;
  }
  RestoreDC(hdc, saved);
}

}  // namespace quenkar::layer
