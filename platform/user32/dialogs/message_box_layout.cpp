/*
 * Computes the geometry of a message box from its text, flags and button count, without creating a
 * window. The text is measured first, because its size sets the height of the content area, the
 * row the buttons stand on and often the client width. Measuring goes through GDI, with an
 * estimate from character counts as the fallback. The finished client size is then grown by the
 * frame and centred in the work area.
 */
#include "platform/user32/dialogs/message_box_layout.h"

#include <algorithm>

#include "platform/core/geometry.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kAverageCharWidth = 6;  // the narrowest text column the box allows
constexpr int kLineHeight = 13;
constexpr int kMinimumClientWidth = 120;

// Without a font nothing measures: the text is sized as columns of the average width, so that
// the box keeps the size of its words instead of taking the widest line allowed.
SIZE EstimateMessageText(std::string_view text, int maxWidth) {
  // At least one column, since the line count below divides by this.
  const std::size_t columns = static_cast<std::size_t>(std::max(1, maxWidth / kAverageCharWidth));
  std::size_t widest = 0, lines = 0;
  // The <= gives empty text, or text ending in a newline, a pass for its empty last line; start
  // then becomes size + 1 and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::size_t length = end - start;
    widest = std::max(widest, std::min(length, columns));
    // Rounds up: 45 characters in 20 columns make (45 + 19) / 20 = 3 lines, and an empty line
    // still counts as one.
    lines += std::max<std::size_t>(1, (length + columns - 1) / columns);
    start = end + 1;
  }
  return {static_cast<LONG>(widest) * kAverageCharWidth,
          static_cast<LONG>(std::min<std::size_t>(lines, 1000)) * kLineHeight};
}

}  // namespace

SIZE MeasureMessageText(std::string_view text, int maxWidth) {
  // Measured as the text control draws it: the dialog font, wrapped at words, no prefixes.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  RECT rect{0, 0, maxWidth, 0};
  const int measured = DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
                                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  DeleteDC(dc);
  if (measured == 0) return EstimateMessageText(text, maxWidth);
  return {Width(rect), std::max<LONG>(Height(rect), kLineHeight)};
}

MessageBoxLayout LayOutMessageBox(std::string_view text, UINT flags, size_t buttonCount,
                                  const RECT& workArea) {
  MessageBoxLayout layout;
  layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | DS_MODALFRAME;
  layout.exStyle = WS_EX_DLGMODALFRAME | ((flags & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0);
  layout.hasIcon = (flags & MB_ICONMASK) != 0;

  const int textLeft = kMargin + (layout.hasIcon ? kIconSize + kMargin : 0);
  // With an icon and a work area 1024 wide this is 640 - 56 - 12 = 572; the lower bound keeps a
  // very narrow area from giving a zero or negative width.
  const int maxTextWidth =
      std::max(kAverageCharWidth, Width(workArea) * 5 / 8 - textLeft - kMargin);
  const SIZE textSize = MeasureMessageText(text, maxTextWidth);
  const int contentHeight = std::max<int>(textSize.cy, layout.hasIcon ? kIconSize : 0);
  // Centres short text against the icon: one line of 13 beside 32 starts at 12 + 19 / 2 = 21.
  const int textTop = kMargin + (contentHeight - textSize.cy) / 2;
  if (layout.hasIcon) layout.icon = {kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
  layout.text = {textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy};

  const int count = static_cast<int>(buttonCount);
  // Three buttons take 3 * 75 + 2 * 6 = 237, so the client is at least 261 wide; at that width the
  // row starts at x = 12.
  const int rowWidth = count * kButtonWidth + std::max(0, count - 1) * kButtonGap;
  const int clientWidth = std::max(
      {kMinimumClientWidth, static_cast<int>(layout.text.right) + kMargin, rowWidth + 2 * kMargin});
  const int buttonTop = kMargin + contentHeight + kMargin;
  const int clientHeight = buttonTop + kButtonHeight + kMargin;
  int x = (clientWidth - rowWidth) / 2;
  for (int i = 0; i < count; ++i, x += kButtonWidth + kButtonGap)
    layout.buttons.push_back({x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight});

  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, layout.style, FALSE, layout.exStyle);
  // The adjusted frame has its origin above and left of the client area, so just its width and
  // height count here.
  const LONG left = workArea.left + (Width(workArea) - Width(frame)) / 2;
  const LONG top = workArea.top + (Height(workArea) - Height(frame)) / 2;
  layout.window = {left, top, left + Width(frame), top + Height(frame)};
  return layout;
}

}  // namespace quenkar::layer
