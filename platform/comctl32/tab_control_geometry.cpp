// Tab geometry: Windows leaves it undocumented, so it is fixed here. Tab 0 starts at (2, 2);
// each tab is its text's width plus the horizontal padding on both sides, and as tall as the
// font plus the vertical padding on both sides.
#include "platform/comctl32/tab_control.h"

#include "platform/win32.h"

namespace quenkar::layer {

namespace {

constexpr int kMargin = 2;

// A DC of the control with its font selected, for measuring.
class MeasuringDC {
 public:
  MeasuringDC(HWND hwnd, const TabControl& tabs) : hwnd_(hwnd), dc_(GetDC(hwnd)) {
    HGDIOBJ font = tabs.font ? static_cast<HGDIOBJ>(tabs.font) : GetStockObject(DEFAULT_GUI_FONT);
    if (dc_) previous_ = SelectObject(dc_, font);
  }
  ~MeasuringDC() {
    if (!dc_) return;
    SelectObject(dc_, previous_);
    ReleaseDC(hwnd_, dc_);
  }
  MeasuringDC(const MeasuringDC&) = delete;
  MeasuringDC& operator=(const MeasuringDC&) = delete;

  int FontHeight() const {
    TEXTMETRICA metrics{};
    return dc_ && GetTextMetricsA(dc_, &metrics) ? metrics.tmHeight : 0;
  }
  int TextWidth(const std::string& text) const {
    SIZE size{};
    if (!dc_ || text.empty()) return 0;
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HWND hwnd_;
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

int ItemWidth(HWND hwnd, const TabControl& tabs, const MeasuringDC& dc, const TabItem& item) {
  if ((GetWindowLongA(hwnd, GWL_STYLE) & TCS_FIXEDWIDTH) && tabs.itemSize.cx > 0) {
    return tabs.itemSize.cx;
  }
  return dc.TextWidth(item.text) + 2 * tabs.padding.cx;
}

}  // namespace

int TabHeight(HWND hwnd, const TabControl& tabs) {
  if (tabs.itemSize.cy > 0) return tabs.itemSize.cy;
  return MeasuringDC(hwnd, tabs).FontHeight() + 2 * tabs.padding.cy;
}

RECT TabItemRect(HWND hwnd, const TabControl& tabs, std::size_t index) {
  const MeasuringDC dc(hwnd, tabs);
  const int height =
      tabs.itemSize.cy > 0 ? tabs.itemSize.cy : dc.FontHeight() + 2 * tabs.padding.cy;
  int left = kMargin;
  for (std::size_t i = 0; i < index; ++i) left += ItemWidth(hwnd, tabs, dc, tabs.items[i]);
  return {left, kMargin, left + ItemWidth(hwnd, tabs, dc, tabs.items[index]), kMargin + height};
}

}  // namespace quenkar::layer
