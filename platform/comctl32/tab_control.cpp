// The tab control's window procedure: items, selection, geometry queries and clicks.
#include "platform/comctl32/tab_control.h"

#include <algorithm>
#include <cstring>

#include "platform/comctl32/comctl_state.h"
#include "platform/core/process.h"
#include "platform/win32.h"

namespace quenkar::layer {

namespace {

// Keeps one TabControl per window in the map from Comctl32() and answers the TCM_ messages from
// it. TabControlProc makes the entry at WM_NCCREATE, looks it up again for each message and erases
// it at WM_NCDESTROY; a window without an entry gets DefWindowProcA. The selection is an index
// into the items or -1, so inserting and deleting must shift it. Changes only invalidate the
// window, and WM_PAINT later draws from the same state. The parent hears of a selection change
// made by a click, not of one made by a message.
std::string ItemText(LPCSTR text) {
  if (!text || text == LPSTR_TEXTCALLBACKA) return {};
  return text;
}

// Copies just the fields named in the mask, so TCM_SETITEMA leaves the others as they were.
void Apply(const TCITEMA& source, TabItem& item) {
  if (source.mask & TCIF_TEXT) item.text = ItemText(source.pszText);
  if (source.mask & TCIF_IMAGE) item.image = source.iImage;
  if (source.mask & TCIF_PARAM) item.param = source.lParam;
  if (source.mask & TCIF_STATE) {
    // Bits outside dwStateMask survive: state 5 with mask 3 and new value 2 gives (5 & ~3) | 2 =
    // 6.
    item.state = (item.state & ~source.dwStateMask) | (source.dwState & source.dwStateMask);
  }
}

void Read(const TabItem& item, TCITEMA& target) {
  if ((target.mask & TCIF_TEXT) && target.pszText && target.cchTextMax > 0) {
    // cchTextMax counts the terminator: with 4, "General" is returned as "Gen" plus the null. The
    // test for a positive size above keeps this subtraction from going negative and turning into a
    // huge count.
    const std::size_t count =
        std::min(item.text.size(), static_cast<std::size_t>(target.cchTextMax - 1));
    std::memcpy(target.pszText, item.text.data(), count);
    target.pszText[count] = '\0';
  }
  if (target.mask & TCIF_IMAGE) target.iImage = item.image;
  if (target.mask & TCIF_PARAM) target.lParam = item.param;
  if (target.mask & TCIF_STATE) target.dwState = item.state & target.dwStateMask;
}

LRESULT Notify(HWND hwnd, UINT code) {
  NMHDR header{hwnd, static_cast<UINT_PTR>(GetWindowLongPtrA(hwnd, GWLP_ID)), code};
  HWND parent = GetParent(hwnd);
  // Without a parent the answer is 0, which Click takes as leave to change the tab.
  if (!parent) return 0;
  return SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// WPARAM is unsigned, so an index of -1 arrives as a huge number and fails here too.
bool InRange(const TabControl& tabs, WPARAM index) {
  return index < tabs.items.size();
}

// Insertion index: beyond the end appends, negative fails.
LRESULT InsertItem(HWND hwnd, TabControl& tabs, WPARAM wParam, const TCITEMA* source) {
  const auto requested = static_cast<int>(wParam);
  if (!source || requested < 0) return -1;
  // The negative test has to come before this cast. With 3 items, a request for 10 becomes 3 and
  // appends.
  const auto index = std::min(static_cast<std::size_t>(requested), tabs.items.size());
  TabItem item;
  Apply(*source, item);
  item.state = 0;  // TCM_INSERTITEM ignores dwState and dwStateMask
  tabs.items.insert(tabs.items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  // With nothing selected, tab 0 becomes the selection. Otherwise the index follows its item: with
  // 1 selected, an insertion at 0 or 1 moves it to 2.
  if (tabs.selected < 0) {
    tabs.selected = 0;
  } else if (static_cast<std::size_t>(tabs.selected) >= index) {
    ++tabs.selected;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return static_cast<LRESULT>(index);
}

LRESULT DeleteItem(HWND hwnd, TabControl& tabs, WPARAM index) {
  if (!InRange(tabs, index)) return FALSE;
  tabs.items.erase(tabs.items.begin() + static_cast<std::ptrdiff_t>(index));
  // Deleting the selected tab leaves no selection rather than picking a neighbour. Deleting an
  // earlier one moves the index down, so 2 becomes 1 when item 0 goes.
  if (tabs.selected == static_cast<int>(index)) {
    tabs.selected = -1;
  } else if (tabs.selected > static_cast<int>(index)) {
    --tabs.selected;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

void AdjustRect(HWND hwnd, const TabControl& tabs, BOOL larger, RECT* rect) {
  if (!rect) return;
  // The margin above the tabs, the tab and a gap below it. With a tab height of 19 this is 23, so
  // a window rectangle of {0, 0, 200, 100} becomes the display area {4, 23, 196, 96}; `larger`
  // does the reverse.
  const int top = 2 + TabHeight(hwnd, tabs) + 2;
  if (larger) {
    *rect = {rect->left - 4, rect->top - top, rect->right + 4, rect->bottom + 4};
  } else {
    *rect = {rect->left + 4, rect->top + top, rect->right - 4, rect->bottom - 4};
  }
}

// A click on another tab asks the parent first (TCN_SELCHANGING), then selects and tells it.
void Click(HWND hwnd, TabControl& tabs, POINT point) {
  for (std::size_t i = 0; i < tabs.items.size(); ++i) {
    const RECT tab = TabItemRect(hwnd, tabs, i);
    // The right and bottom edges are excluded, so a point on the border of two adjoining tabs
    // belongs to just one.
    if (point.x < tab.left || point.x >= tab.right || point.y < tab.top || point.y >= tab.bottom) {
      continue;
    }
    if (static_cast<int>(i) == tabs.selected) return;
    // A nonzero answer from the parent refuses the change.
    if (Notify(hwnd, TCN_SELCHANGING)) return;
    TabControl* still = FindTabControl(hwnd);  // the parent may have destroyed the control
    // The parent may also have deleted items meanwhile, so the index is checked again on the
    // freshly found state; `tabs` is not used after the first notification.
    if (!still || i >= still->items.size()) return;
    // Set before TCN_SELCHANGE, so that a parent asking for TCM_GETCURSEL in its handler gets the
    // new tab.
    still->selected = static_cast<int>(i);
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, TCN_SELCHANGE);
    return;
  }
}

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& controls = Comctl32().tabControls;
  // Made before the lookup below, so that WM_NCCREATE itself already finds its state.
  if (message == WM_NCCREATE) controls[hwnd] = TabControl{};
  TabControl* tabs = FindTabControl(hwnd);
  if (!tabs) return DefWindowProcA(hwnd, message, wParam, lParam);
  auto* item = reinterpret_cast<TCITEMA*>(lParam);
  switch (message) {
    case TCM_GETITEMCOUNT:
      return static_cast<LRESULT>(tabs->items.size());
    case TCM_INSERTITEMA:
      return InsertItem(hwnd, *tabs, wParam, item);
    case TCM_GETITEMA:
      if (!item || !InRange(*tabs, wParam)) return FALSE;
      Read(tabs->items[wParam], *item);
      return TRUE;
    case TCM_SETITEMA:
      if (!item || !InRange(*tabs, wParam)) return FALSE;
      Apply(*item, tabs->items[wParam]);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEITEM:
      return DeleteItem(hwnd, *tabs, wParam);
    case TCM_DELETEALLITEMS:
      tabs->items.clear();
      tabs->selected = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect || !InRange(*tabs, wParam)) return FALSE;
      *rect = TabItemRect(hwnd, *tabs, wParam);
      return TRUE;
    }
    case TCM_GETCURSEL:
      return tabs->selected;
    case TCM_SETCURSEL: {
      if (!InRange(*tabs, wParam)) return -1;
      const int previous = tabs->selected;
      tabs->selected = static_cast<int>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return previous;
    }
    case TCM_ADJUSTRECT:
      AdjustRect(hwnd, *tabs, static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
      return 0;
    case TCM_SETITEMSIZE: {
      // The old size is packed with the width in the low word and the height in the high word; it
      // must be read before the next line replaces it.
      const LRESULT previous = MAKELRESULT(tabs->itemSize.cx, tabs->itemSize.cy);
      tabs->itemSize = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      InvalidateRect(hwnd, nullptr, TRUE);
      return previous;
    }
    case TCM_SETPADDING:
      tabs->padding = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      // The handle is kept without being duplicated or deleted here, so the caller must keep the
      // font alive while the control uses it.
      tabs->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(tabs->font);
    case WM_LBUTTONDOWN:
      Click(hwnd, *tabs, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_PAINT:
      PaintTabControl(hwnd, *tabs);
      return 0;
    case WM_NCDESTROY:
      // From here on `tabs` dangles; the default handling after it uses only the window handle.
      controls.erase(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// The pointer is valid until the entry is erased at WM_NCDESTROY. Look it up again after any call
// that lets the parent run.
TabControl* FindTabControl(HWND hwnd) {
  auto& controls = Comctl32().tabControls;
  const auto found = controls.find(hwnd);
  return found == controls.end() ? nullptr : &found->second;
}

void RegisterTabControlClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // The two redraw styles repaint the whole control on a resize, since the frame of the display
  // area follows the client size.
  windowClass.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = TabControlProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);  // kept 0: the state lives outside the window
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = WC_TABCONTROLA;
  RegisterClassExA(&windowClass);
}

}  // namespace quenkar::layer
