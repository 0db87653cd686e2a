// The "Button" class: push buttons, check boxes, radio buttons and group boxes. A click (mouse
// press and release inside, Space, or BM_CLICK) tells the parent with WM_COMMAND BN_CLICKED.
// A change of state repaints at once, asking the parent for its colours during the call, as
// Windows' buttons do.
#include <algorithm>

#include "platform/user32/controls/control_class_registration.h"
#include "platform/user32/controls/control_classes.h"
#include "platform/user32/controls/control_paint.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_paint.h"

namespace quenkar::layer {

namespace {

// The bits of controlState that hold the check mark; the pushed and focus bits live in the same
// word.
constexpr DWORD kCheckBits = BST_CHECKED | BST_INDETERMINATE;

// The type is a number within the style, not a set of flags, so compare it with ==.
DWORD TypeOf(const Window& window) {
  return window.style & BS_TYPEMASK;
}

bool IsCheckable(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
         type == BS_3STATE || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

LRESULT DialogCode(DWORD type) {
  switch (type) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

// Changes to the check, pushed and focus bits go through here, and only a real change repaints.
// The repaint calls out to the parent, so callers must not rely on a Window pointer taken before
// this call.
void SetState(HWND hwnd, DWORD bits, bool on) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  const DWORD before = window->controlState;
  window->controlState = on ? before | bits : before & ~bits;
  if (window->controlState != before) RepaintButtonNow(hwnd);
}

// True when at least one of the bits is set; a window that is gone has none.
bool HasState(HWND hwnd, DWORD bits) {
  Window* window = FindWindowObject(hwnd);
  return window && (window->controlState & bits);
}

// Clears both check bits before setting the new ones, so checked and indeterminate never add up.
// Going from one to the other therefore repaints twice. Types without a check mark ignore the
// call.
void SetCheck(HWND hwnd, DWORD check) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !IsCheckable(TypeOf(*window))) return;
  SetState(hwnd, kCheckBits, false);
  SetState(hwnd, check & kCheckBits, true);
}

bool StartsGroup(HWND hwnd) {
  const Window* window = FindWindowObject(hwnd);
  return window && (window->style & WS_GROUP);
}

// An automatic radio button that gets checked unchecks the other automatic radio buttons of its
// group: the siblings from a WS_GROUP one up to the next.
void SelectRadio(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  Window* parent = window ? FindWindowObject(window->parent) : nullptr;
  if (parent) {
    // A copy, because the repaints in the loop call the parent, which may change its list of
    // children.
    const std::vector<HWND> siblings = parent->children;
    auto first = std::find(siblings.begin(), siblings.end(), hwnd);
    while (first != siblings.begin() && first != siblings.end() && !StartsGroup(*first)) --first;
    // With children A (WS_GROUP), B, C and D (WS_GROUP), selecting C starts at A, clears A and B
    // if they are automatic radio buttons, and stops at D.
    for (auto it = first; it != siblings.end(); ++it) {
      if (it != first && StartsGroup(*it)) break;
      Window* other = FindWindowObject(*it);
      if (other && *it != hwnd && TypeOf(*other) == BS_AUTORADIOBUTTON) SetCheck(*it, 0);
    }
  }
  // Runs after the others are cleared, and also for a button without a parent.
  SetCheck(hwnd, BST_CHECKED);
}

// Automatic types change their check mark before the parent hears of the click, so a parent that
// asks for it while handling BN_CLICKED gets the new state. Other types keep their state and leave
// the change to the parent.
void Click(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  const DWORD type = TypeOf(*window);
  if (type == BS_AUTOCHECKBOX) SetCheck(hwnd, HasState(hwnd, BST_CHECKED) ? 0 : BST_CHECKED);
  // The cycle is unchecked, checked, indeterminate, unchecked.
  if (type == BS_AUTO3STATE)
    SetCheck(hwnd, (window->controlState & kCheckBits) == BST_CHECKED ? BST_INDETERMINATE
                   : HasState(hwnd, BST_INDETERMINATE)                ? 0
                                                                      : BST_CHECKED);
  if (type == BS_AUTORADIOBUTTON) SelectRadio(hwnd);
  // The repaints above may have run code that destroyed the button, so the earlier pointer cannot
  // be used here.
  window = Refind(hwnd);
  if (!window || !window->parent) return;
  SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
}

// The coordinates are signed: while the mouse is captured, a point left of or above the client
// area arrives as negative and counts as outside.
bool PointInside(HWND hwnd, LPARAM lParam) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return Contains(client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void Press(HWND hwnd) {
  SetFocus(hwnd);
  // With the capture, the release arrives here even when the mouse has left the button.
  SetCapture(hwnd);
  SetState(hwnd, BST_PUSHED, true);
}

void Release(HWND hwnd, LPARAM lParam) {
  // Remembered before the bit is cleared. A release without a press does not click, and one
  // outside the button only lets it up.
  const bool wasPushed = HasState(hwnd, BST_PUSHED);
  SetState(hwnd, BST_PUSHED, false);  // before ReleaseCapture, whose message would cancel it
  if (GetCapture() == hwnd) ReleaseCapture();
  if (wasPushed && PointInside(hwnd, lParam)) Click(hwnd);
}

// BS_USERBUTTON is a relic of 16-bit Windows: such a button is a push button.
DWORD KnownType(DWORD type) {
  return type == BS_USERBUTTON ? BS_PUSHBUTTON : type;
}

// Only the type changes; the other style bits stay.
void SetStyle(HWND hwnd, WPARAM style, BOOL redraw) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  const DWORD type = KnownType(static_cast<DWORD>(style) & BS_TYPEMASK);
  window->style = (window->style & ~static_cast<DWORD>(BS_TYPEMASK)) | type;
  if (redraw) RepaintButtonNow(hwnd);
}

// A BS_NOTIFY button tells its parent when it gains and loses the focus.
void NotifyFocus(HWND hwnd, WORD code) {
  Window* window = FindWindowObject(hwnd);
  if (!window || !(window->style & BS_NOTIFY) || !window->parent) return;
  SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code),
               reinterpret_cast<LPARAM>(hwnd));
}

// The pointer found here is used only before a case calls anything that can send messages; the
// helpers take the handle and look the window up again.
LRESULT CALLBACK ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(TypeOf(*window));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(hwnd);
      return 0;
    case WM_LBUTTONUP:
      Release(hwnd, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture cancels the press, so a later button release finds no pushed bit and
      // does not click.
      SetState(hwnd, BST_PUSHED, false);
      return 0;
    case WM_KEYDOWN:
      if (wParam != VK_SPACE) break;
      // Key repeat while Space is held changes nothing after the first press, so it does not
      // repaint again.
      SetState(hwnd, BST_PUSHED, true);
      return 0;
    case WM_KEYUP:
      if (wParam != VK_SPACE) break;
      if (HasState(hwnd, BST_PUSHED)) {
        SetState(hwnd, BST_PUSHED, false);
        Click(hwnd);
      }
      return 0;
    case WM_CREATE:
      // Normalised once at creation, so later code need not handle BS_USERBUTTON.
      window->style =
          (window->style & ~static_cast<DWORD>(BS_TYPEMASK)) | KnownType(TypeOf(*window));
      return 0;
    case WM_SETFOCUS:
      SetState(hwnd, BST_FOCUS, true);
      NotifyFocus(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // The pushed bit goes too, so letting Space up after the focus has left does not click.
      SetState(hwnd, BST_FOCUS | BST_PUSHED, false);
      NotifyFocus(hwnd, BN_KILLFOCUS);
      return 0;
    case WM_PAINT:
      return PaintButtonControl(hwnd);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT:
      return SetControlText(hwnd, wParam, lParam);
    case BM_CLICK:
      if (window->style & WS_DISABLED) return 0;
      // Goes through the ordinary press and release at client point (0, 0), so focus, capture and
      // the notification behave as for a real click.
      SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_GETCHECK:
      return window->controlState & kCheckBits;
    case BM_SETCHECK:
      SetCheck(hwnd, static_cast<DWORD>(wParam));
      return 0;
    case BM_GETSTATE:
      return window->controlState;
    case BM_SETSTATE:
      // Changes only the look: no capture is taken and the parent gets no click.
      SetState(hwnd, BST_PUSHED, wParam != 0);
      return 0;
    case BM_SETSTYLE:
      SetStyle(hwnd, wParam, static_cast<BOOL>(lParam));
      return 0;
    case BM_GETIMAGE:
      return reinterpret_cast<LRESULT>(window->controlImage);
    case BM_SETIMAGE: {
      // The old handle goes back to the sender; neither image is destroyed here.
      const HANDLE previous = window->controlImage;
      window->controlImage = reinterpret_cast<HANDLE>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterButtonClass() {
  // CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK, which the procedure handles like
  // a first press, so fast clicking loses none.
  RegisterStandardClass("Button", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
                        ButtonProcedure);
}

}  // namespace quenkar::layer
