/*
 * Turns menu text into entry rectangles for drop-downs and menu bars, measuring with a screen DC
 * that lives only as long as one layout. Both layouts add one rectangle per item, in item order,
 * so an index into the rectangles is also an index into the menu's items; EntryAt depends on this
 * to turn a point into an item. A drop-down needs two passes, since its widest label and shortcut
 * fix the columns before rows can be stacked. A bar needs one, running from left to right inside a
 * band.
 */
#include "platform/user32/menus/menu_layout.h"

#include <algorithm>
#include <cctype>

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

constexpr int kPopupBorder = 3;       // a raised edge and one pixel of menu colour
constexpr int kBarEntryPadding = 16;  // around a bar entry's label
constexpr int kShortcutGap = 12;

// A column as wide as a check mark, with room either side: the marks on the left, the cascade
// arrow on the right.
int MarkColumn() {
  return GetSystemMetrics(SM_CXMENUCHECK) + 6;
}

bool ShowsText(const MenuItem& item) {
  return !(item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW));
}

// One screen DC with the menu font, for measuring.
class MeasuringDC {
 public:
  explicit MeasuringDC(HFONT font) : dc_(GetDC(nullptr)), old_(SelectObject(dc_, font)) {}
  ~MeasuringDC() {
    SelectObject(dc_, old_);
    ReleaseDC(nullptr, dc_);
  }
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;

  // DT_CALCRECT makes DrawTextA compute the rectangle without drawing. A mnemonic's '&' adds no
  // width, because prefixes are processed as they are when drawing.
  SIZE Measure(const std::string& text) const {
    RECT r{0, 0, 0, 0};
    DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
  }
  // The font replaced here is not remembered: the destructor must put back the one that was in the
  // DC at construction.
  void Select(HFONT font) const { SelectObject(dc_, font); }
  int LineHeight() const {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    return metrics.tmHeight;
  }

 private:
  // Declared before `old_` because members are initialised in this order and SelectObject needs
  // the DC.
  HDC dc_;
  HGDIOBJ old_;
};

// A row fits the taller of text and check mark, plus 4 pixels: a line height of 16 and a mark of
// 13 give max(20, 17) = 20.
int EntryHeight(const MenuItem& item, int lineHeight) {
  if (item.type & MFT_SEPARATOR) return GetSystemMetrics(SM_CYMENU) / 2;
  return std::max(lineHeight + 4, GetSystemMetrics(SM_CYMENUCHECK) + 4);
}

}  // namespace

EntryText SplitEntryText(const MenuItem& item) {
  // Only the first tab splits the text; later ones stay in the shortcut.
  const std::size_t tab = item.text.find('\t');
  if (tab == std::string::npos) return {item.text, {}};
  return {item.text.substr(0, tab), item.text.substr(tab + 1)};
}

PopupLayout LayOutPopup(const Menu& menu) {
  const MeasuringDC dc(MenuFont());
  // Taken while the plain menu font is selected, so bold default entries get the same row height
  // as the others.
  const int lineHeight = dc.LineHeight();
  int labelWidth = 0, shortcutWidth = 0;
  for (const MenuItem& item : menu.items) {
    if (!ShowsText(item)) continue;
    const EntryText text = SplitEntryText(item);
    // Selected anew for each entry, or the bold font would stay in the DC for the entries after a
    // default one.
    dc.Select((item.state & MFS_DEFAULT) ? DefaultEntryFont() : MenuFont());
    labelWidth = std::max<int>(labelWidth, dc.Measure(text.label).cx);
    if (!text.shortcut.empty())
      shortcutWidth = std::max<int>(shortcutWidth, dc.Measure(text.shortcut).cx);
  }
  PopupLayout layout;
  layout.textLeft = kPopupBorder + MarkColumn();
  layout.shortcutLeft = layout.textLeft + labelWidth + kShortcutGap;
  // With a mark column of 19, labels up to 60 and shortcuts up to 40 wide, labels start at 22 and
  // shortcuts at 22 + 60 + 12 = 94, and the right edge is 94 + 40 + 19 + 3 = 156.
  const int right = layout.shortcutLeft + shortcutWidth + MarkColumn() + kPopupBorder;
  int y = kPopupBorder;
  for (const MenuItem& item : menu.items) {
    const int height = EntryHeight(item, lineHeight);
    layout.items.push_back({kPopupBorder, y, right - kPopupBorder, y + height});
    y += height;
  }
  layout.size = {right, y + kPopupBorder};
  return layout;
}

RECT MenuBarBand(const Window& window) {
  const SIZE border = BorderSize(window.style, window.exStyle);
  int top = border.cy;
  if (HasCaption(window.style)) {
    top += GetSystemMetrics((window.exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  return {border.cx, top, Width(window.windowRect) - border.cx, top + GetSystemMetrics(SM_CYMENU)};
}

std::vector<RECT> LayOutMenuBar(const Menu& bar, const RECT& band) {
  const MeasuringDC dc(MenuFont());
  std::vector<RECT> items;
  int x = band.left;
  for (const MenuItem& item : bar.items) {
    if (!ShowsText(item)) {
      // The empty rectangle takes no room but keeps later indices in step with `bar.items`.
      items.push_back({x, band.top, x, band.top});
      continue;
    }
    const int width = dc.Measure(SplitEntryText(item).label).cx + kBarEntryPadding;
    // Only the right edge is held to the band. The bottom row of the band's pixels stays free
    // below the entries.
    items.push_back({x, band.top, std::min<LONG>(x + width, band.right), band.bottom - 1});
    x += width;
  }
  return items;
}

int EntryAt(const std::vector<RECT>& items, POINT point) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Contains(items[i], point)) return static_cast<int>(i);
  }
  return -1;
}

HFONT MenuFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Made once for the thread's menus and kept with their state.
HFONT DefaultEntryFont() {
  // A reference, so the assignment below fills the shared slot. If creation fails the slot stays
  // null and the next call tries again.
  HFONT& bold = User32().menus.defaultEntryFont;
  if (!bold) {
    LOGFONTA face{};
    GetObjectA(MenuFont(), sizeof face, &face);
    face.lfWeight = FW_BOLD;
    bold = CreateFontIndirectA(&face);
  }
  return bold;
}

char Mnemonic(const std::string& label) {
  // "Save && E&xit" gives 'X': the doubled ampersand is stepped over as a pair. Stopping one short
  // of the end keeps `i + 1` in range and makes a trailing '&' count as no mnemonic.
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&')
      return static_cast<char>(std::toupper(static_cast<unsigned char>(label[i + 1])));
    ++i;  // "&&" is a literal ampersand
  }
  return 0;
}

}  // namespace quenkar::layer
