/*
 * Paints drop-downs and menu bars from system colours, filled rectangles and text. DrawPopup draws
 * the frame and then passes each item to DrawPopupEntry, which can also repaint one entry by
 * itself. A drop-down comes with a finished layout whose rectangles match the items by index,
 * while DrawMenuBar lays out its row on each call. Both put the device context back after changing
 * its font and text settings.
 */
#include "platform/user32/menus/menu_drawing.h"

#include "platform/core/geometry.h"
#include "platform/user32/controls/classic_look.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

bool IsGreyed(const MenuItem& item) {
  return (item.state & MFS_GRAYED) != 0;
}

// `textColor` is a system colour index, not a COLORREF. Greyed text overrides it, and loses its
// etched copy when selected, since that copy is meant for the plain menu background.
void DrawLabel(HDC hdc, const std::string& text, RECT rect, UINT format, bool greyed, bool selected,
               int textColor) {
  if (greyed && !selected) {
    // Etched: a highlight copy one pixel down and right, the grey text on top.
    RECT shadow = Offset(rect, 1, 1);
    SetTextColor(hdc, GetSysColor(COLOR_3DHIGHLIGHT));
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &shadow, format);
  }
  SetTextColor(hdc, GetSysColor(greyed ? COLOR_GRAYTEXT : textColor));
  DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  // Each stroke of a mark makes its own brush, so without this every repaint would leak several
  // GDI objects.
  DeleteObject(brush);
}

// The tick of a checked entry, centred in `box`.
void DrawCheck(HDC hdc, const RECT& box, COLORREF color) {
  const int x = (box.left + box.right) / 2 - 3, y = (box.top + box.bottom) / 2 - 1;
  // Three pixels high strokes: down-right for three columns, then up-right for four.
  for (int i = 0; i < 7; ++i) {
    // The offsets are 0, 1, 2, 1, 0, -1, -2: the tick turns at its third column and ends two
    // pixels above where it began.
    const int dy = i < 3 ? i : 4 - i;
    FillColor(hdc, {x + i, y + dy, x + i + 1, y + dy + 3}, color);
  }
}

// The bullet of a radio entry.
void DrawBullet(HDC hdc, const RECT& box, COLORREF color) {
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  constexpr int kHalfWidths[] = {1, 2, 3, 3, 2, 1};
  for (int row = 0; row < 6; ++row) {
    const int half = kHalfWidths[row];
    // FillRect leaves out the right and bottom edges, so the rows are 2, 4, 6, 6, 4 and 2 pixels
    // wide and the bullet is six pixels high, from cy - 3 to cy + 2.
    FillColor(hdc, {cx - half, cy - 3 + row, cx + half, cy - 2 + row}, color);
  }
}

// The arrow of an entry that opens a cascade, pointing right.
void DrawCascadeArrow(HDC hdc, const RECT& column, COLORREF color) {
  const int x = (column.left + column.right) / 2 - 2, cy = (column.top + column.bottom) / 2;
  // The columns are 7, 5, 3 and 1 pixels high, each centred on row cy, which forms the point on
  // the right.
  for (int i = 0; i < 4; ++i) FillColor(hdc, {x + i, cy - 3 + i, x + i + 1, cy + 4 - i}, color);
}

void DrawSeparator(HDC hdc, const RECT& rect) {
  // The two lines straddle the middle: in a rectangle from 0 to 8 the shadow is row 3 and the
  // highlight row 4.
  const int y = (rect.top + rect.bottom) / 2 - 1;
  FillSysColor(hdc, {rect.left + 1, y, rect.right - 1, y + 1}, COLOR_3DSHADOW);
  FillSysColor(hdc, {rect.left + 1, y + 1, rect.right - 1, y + 2}, COLOR_3DHIGHLIGHT);
}

void DrawMarks(HDC hdc, const MenuItem& item, const RECT& rect, const PopupLayout& layout,
               COLORREF color) {
  const RECT markBox{rect.left, rect.top, layout.textLeft, rect.bottom};
  if (item.state & MFS_CHECKED) {
    if (item.type & MFT_RADIOCHECK) {
      DrawBullet(hdc, markBox, color);
    } else {
      DrawCheck(hdc, markBox, color);
    }
  }
  // A stale drop-down handle gets no arrow, because the lookup refuses it.
  if (SubMenuOf(item)) {
    const int column = GetSystemMetrics(SM_CXMENUCHECK) + 6;
    DrawCascadeArrow(hdc, {rect.right - column, rect.top, rect.right, rect.bottom}, color);
  }
}

}  // namespace

void DrawPopupEntry(HDC hdc, const Menu& menu, const PopupLayout& layout, int index,
                    bool selected) {
  // An index of -1 or past the last item draws nothing. The layout is not checked, so it must come
  // from this menu with its present items.
  if (index < 0 || static_cast<std::size_t>(index) >= menu.items.size()) return;
  const MenuItem& item = menu.items[static_cast<std::size_t>(index)];
  const RECT rect = layout.items[static_cast<std::size_t>(index)];
  if (item.type & MFT_SEPARATOR) {
    FillSysColor(hdc, rect, COLOR_MENU);
    DrawSeparator(hdc, rect);
    return;
  }
  // Filling the whole entry first wipes the earlier highlight, so a selection change needs only
  // the old and new entries redrawn.
  FillSysColor(hdc, rect, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  const bool greyed = IsGreyed(item);
  const int textColor = selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  const COLORREF markColor = GetSysColor(greyed ? COLOR_GRAYTEXT : textColor);
  DrawMarks(hdc, item, rect, layout, markColor);
  const EntryText text = SplitEntryText(item);
  // RestoreDC below undoes the font, text colour and background mode together, and no menu font
  // stays selected in the caller's context.
  const int saved = SaveDC(hdc);
  SelectObject(hdc, (item.state & MFS_DEFAULT) ? DefaultEntryFont() : MenuFont());
  SetBkMode(hdc, TRANSPARENT);
  constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  DrawLabel(hdc, text.label, {layout.textLeft, rect.top, rect.right, rect.bottom}, kFormat, greyed,
            selected, textColor);
  if (!text.shortcut.empty()) {
    // DT_NOPREFIX shows an ampersand in the shortcut as it is; in the label it marks the
    // underlined mnemonic.
    DrawLabel(hdc, text.shortcut, {layout.shortcutLeft, rect.top, rect.right, rect.bottom},
              kFormat | DT_NOPREFIX, greyed, selected, textColor);
  }
  RestoreDC(hdc, saved);
}

void DrawPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int selected) {
  RECT frame{0, 0, layout.size.cx, layout.size.cy};
  DrawRaisedEdge(hdc, frame);
  FillSysColor(hdc, frame, COLOR_MENU);
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    // A selection of -1 equals no index, so nothing is highlighted.
    DrawPopupEntry(hdc, menu, layout, static_cast<int>(i), static_cast<int>(i) == selected);
  }
}

void DrawMenuBar(HDC hdc, const Menu& bar, const RECT& band, int selected, BarHighlight look) {
  FillSysColor(hdc, band, COLOR_MENU);
  const std::vector<RECT> entries = LayOutMenuBar(bar, band);
  const int saved = SaveDC(hdc);
  SelectObject(hdc, MenuFont());
  SetBkMode(hdc, TRANSPARENT);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    RECT rect = entries[i];
    // An entry without width is skipped but still counts, which keeps `i` in step with both the
    // items and `selected`.
    if (rect.right <= rect.left) continue;
    const MenuItem& item = bar.items[i];
    const bool highlighted = static_cast<int>(i) == selected && look != BarHighlight::None;
    if (highlighted) {
      // The border is drawn on a copy, so it stays in place when the label moves by a pixel.
      RECT edge = rect;
      if (look == BarHighlight::Sunken) {
        DrawFrameLines(hdc, edge, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
        rect = Offset(rect, 1, 1);  // the label sinks with the entry
      } else {
        DrawFrameLines(hdc, edge, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
      }
    }
    // Passed as unselected even when highlighted: the bar's highlight is only a border, so greyed
    // labels keep their etched look.
    DrawLabel(hdc, SplitEntryText(item).label, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              IsGreyed(item), false, COLOR_MENUTEXT);
  }
  RestoreDC(hdc, saved);
}

}  // namespace quenkar::layer
